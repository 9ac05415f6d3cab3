#include "game/gameplay/SC_Sandbag_Next.h"

#include "game/frame/KeloConfig.h"
#include "game/gameplay/SA_Alpha.h"
#include "game/gameplay/UNIT.h"
#include "game/ui/Shorthand.h"

namespace {

// The better the player's record, the sooner the marker goes without its caption.
int LastCaptionedBag(int best_hits) {
    if (best_hits < 50) return 49;
    return best_hits < 100 ? 2 : 0;
}

}  // namespace

void SC_Sandbag_Next::Show(int /*CALLER*/, int NEXT_POS, int GENERATE_CNT) {
    hitTop = Profile().HIT_TOP();
    const bool has_slot = NEXT_POS >= 0 && NEXT_POS < std::ssize(UNIT::OBJECT_POSITIONS);  // not in jab-jab or assault
    if (!KeloConfig::SETTING_NEXT_POSITION_ON() || !has_slot) return;

    Node& node = GetNode();
    node.SetActive(true);
    node.rotation = {};
    node.position = {UNIT::OBJECT_POSITIONS[NEXT_POS], node.position.y, 0};
    for (SA_Alpha* blinker : saAlpha) blinker->Restart();

    if (GENERATE_CNT <= LastCaptionedBag(hitTop)) {
        Ui().NextPositionLabel_Set_Position(node.WorldPosition().x);
    } else {
        Ui().NextPositionLabel_Disable();
    }
}

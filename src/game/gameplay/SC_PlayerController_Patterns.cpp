// Now and then the bags fall into a rhythm: a run of slots from the pattern tables.

#include <optional>

#include "game/frame/KeloConfig.h"
#include "game/gameplay/SC_PlayerController.h"
#include "game/ui/Shorthand.h"
#include "platform/Random.h"

namespace {

constexpr float kPatternChance = 0.25f;
constexpr int kNewbiePatternType = 101;
constexpr int kFirstAbsoluteCode = 101;

// By type, from 1: two that stay on the spot, four that swing, four that sweep the whole track.
constexpr std::array kPatterns = {
    &DB_Pattern::PATTERN_1_LRLR,         &DB_Pattern::PATTERN_2_LLRR,      &DB_Pattern::PATTERN_3_MLMRMLMR,
    &DB_Pattern::PATTERN_3_MLMRMLMRMLMR, &DB_Pattern::PATTERN_3_MLLMRR,    &DB_Pattern::PATTERN_3_MLLMRRMLLMRR,
    &DB_Pattern::PATTERN_4_MLMLMLML,     &DB_Pattern::PATTERN_4_LMLMLMLML, &DB_Pattern::PATTERN_4_MLLMLLMLL,
    &DB_Pattern::PATTERN_4_LMLLMLLMLL,
};
constexpr int kFirstSwing = 3;
constexpr int kFirstSweep = 7;

// The outermost slots on which a fighter ever stands.
constexpr int kLeftEnd = 1;
constexpr int kRightEnd = 5;

// How a table is laid on the track so that it stays there.
struct Layout {
    int direction = 1;
    std::optional<int> lead_in;  // a first code that makes room
};

bool CoinToss() { return Random::Float(0, 1) <= 0.5f; }

// Sweeps are rarer: they have to be drawn twice.
int DrawPatternType() {
    const auto draw = [] { return Random::Int(1, std::ssize(kPatterns) + 1); };
    const int type = draw();
    return type < kFirstSweep ? type : draw();
}

Layout LaySweep(int start) {
    if (start == kLeftEnd) return {-1, {}};
    if (start == kRightEnd) return {1, {}};
    return CoinToss() ? Layout{-1, kLeftEnd - 1 - start} : Layout{1, kRightEnd + 1 - start};
}

Layout Lay(int type, int start) {
    if (type >= kFirstSweep) return LaySweep(start);
    Layout layout;
    if (type >= kFirstSwing && start == kLeftEnd) layout.lead_in = Random::Int(2, 5);
    if (type >= kFirstSwing && start == kRightEnd) layout.lead_in = -Random::Int(2, 5);
    layout.direction = CoinToss() ? 1 : -1;
    return layout;
}

}  // namespace

void SC_PlayerController::AddPatternSandbagCnt(int ADD) {
    if (Play().PLAY_MODE_NEWBIE_NEED_HIT_CODE == SC_PlayController::kNewbieLastStageCode) return;
    MODE_1_4_SANDBAG_PATTERN_GEN_CNT += ADD;
    const bool due = MODE_1_4_SANDBAG_PATTERN_GEN_CNT > KeloConfig::NORMAL_MODE_START_EVERY_SANDBAG_POS_AND_PATTERN;
    if (!IsPatternRunning() && due && Random::Float(0, 1) < kPatternChance) GeneratePatternSandbag();
}

void SC_PlayerController::GeneratePatternSandbag() {
    const bool newbie = Play().PLAY_MODE_NEWBIE_NEED_HIT_CODE == SC_PlayController::kNewbieFixedBagsCode;
    PATTERN_TYPE_RANDOM = newbie ? kNewbiePatternType : DrawPatternType();
    const std::vector<int>& table = newbie ? DB_Pattern::PATTERN_NEWBIE_5 : *kPatterns[PATTERN_TYPE_RANDOM - 1];
    const Layout layout = newbie ? Layout{} : Lay(PATTERN_TYPE_RANDOM, ApproachSlot(SANDBAG_POS_NEXT));

    iPatternPos = iPatternEnd = 0;
    if (layout.lead_in) arPatternSandbag.at(iPatternEnd++) = *layout.lead_in;
    for (int code : table) arPatternSandbag.at(iPatternEnd++) = code * layout.direction;
    MODE_1_4_SANDBAG_PATTERN_GEN_CNT = -iPatternEnd;
}

int SC_PlayerController::TakePatternSlot() {
    const int code = arPatternSandbag[iPatternPos++];
    return code >= kFirstAbsoluteCode ? code - kFirstAbsoluteCode : ApproachSlot(SANDBAG_POS_NEXT) + code;
}

#include "game/ui/UI_Toast.h"

#include "game/frame/GControl.h"
#include "platform/Widgets.h"

namespace {

constexpr float kDefaultHold = 1.5f;
constexpr float kFadeSpeed = 3;
constexpr Vec2 kPadding{15, 7};  // the plate's margin round the text

}  // namespace

void UI_Toast::ShowToast(const std::string& TEXT, bool FORCE) { ShowToast(TEXT, kDefaultHold, FORCE); }

void UI_Toast::ShowToast(int POS_TYPE, const std::string& TEXT, bool FORCE) {
    ShowToast(POS_TYPE, TEXT, kDefaultHold, FORCE);
}

void UI_Toast::ShowToast(Vec3 POS, const std::string& TEXT, bool FORCE) { ShowToast(POS, TEXT, kDefaultHold, FORCE); }

void UI_Toast::ShowToast(const std::string& TEXT, float HOLD, bool FORCE) { ShowToast(vecBottom, TEXT, HOLD, FORCE); }

void UI_Toast::ShowToast(int POS_TYPE, const std::string& TEXT, float HOLD, bool FORCE) {
    ShowToast(POS_TYPE == TOAST_POSITION_TOP ? vecTop : vecBottom, TEXT, HOLD, FORCE);
}

void UI_Toast::ShowToast(Vec3 POS, const std::string& TEXT, float HOLD, bool FORCE) {
    if (FORCE_SHOW_THIS_ONE) return;
    GetNode().position = POS;
    Label->SetText(TEXT);
    const Vec2 text = Label->TextSize();
    BG->size = BG_Shadow->size = Vec2{std::trunc(text.x), std::trunc(text.y)} + kPadding;
    DELAY = HOLD;
    Alpha = 1;
    FORCE_SHOW_THIS_ONE = FORCE;
    SetAlpha(1);
    SetActive(true);
}

void UI_Toast::SetAlpha(float ALPHA) {
    BG->color = Label->color = kWhite.WithAlpha(Clamp01(ALPHA));
    BG_Shadow->color = kBlack.WithAlpha(Clamp01(ALPHA));
}

void UI_Toast::OnFrame() {
    DELAY -= GControl::deltaTime_UI();
    if (Alpha < 0) {
        FORCE_SHOW_THIS_ONE = false;
        SetActive(false);
    } else if (DELAY <= 0) {
        Alpha -= kFadeSpeed * GControl::deltaTime_UI();
        SetAlpha(Alpha);
    }
}

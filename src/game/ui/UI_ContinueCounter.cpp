/*
 * Runs the revive countdown as a routine that advances a gauge and a fractional timer together,
 * lowers the shown number when the timer fills, and finally withdraws the offer. Init has to
 * precede each StartContinueCounter, because only Init refills the count.
 */
#include "game/ui/UI_ContinueCounter.h"

#include "game/ui/Shorthand.h"
#include "platform/Widgets.h"

void UI_ContinueCounter::Init() {
    Label_Title_Revive->SetText("[B]" + Texts().REVIVE);
    Label_Button_Free->SetText(Texts().FREE);
    fCountTimer = 0;
    fCountGaugeFillTimer = iCounterMax;
    fCounterGaugeFill = 1;
    iCounter = iCounterMax;
    Label_Counter->SetText(std::to_string(iCounter));
}

void UI_ContinueCounter::StartContinueCounter() {
    Obj_No_Thanks->SetActive(false);
    StartRoutine(CountDown());
}

Routine UI_ContinueCounter::CountDown() {
    for (Step(); iCounter > 0; Step()) {
        // Step lowers the count by at most one, so 5 can't be skipped while the count runs.
        if (iCounter == 5) Obj_No_Thanks->SetActive(true);
        co_await Seconds(fCounterCoroutingDelay);
    }
    Ui().ShowReviveOffer(false);
    Ui().ShowPlaceUpgradeOrInterstitial();
    SetActive(false);
}

void UI_ContinueCounter::Step() {
    constexpr float kCountsAStep = fCounterCoroutingDelay * fDecreasingCooltime_Speed;
    CoolDownTap();
    fCountGaugeFillTimer -= kCountsAStep;
    fCounterGaugeFill = fCountGaugeFillTimer / iCounterMax;
    Sprite_Gauge->fill_amount = Clamp01(fCounterGaugeFill);

    fCountTimer += kCountsAStep;
    // A step adds 0.075, so 14 steps make 1.05 and end a count.
    if (fCountTimer < 1) return;
    fCountTimer = 0;
    Label_Counter->SetText(std::to_string(--iCounter));
}

void UI_ContinueCounter::CoolDownTap() {
    if (!isTouchedSide) return;
    fTouchedSideDelay += fCounterCoroutingDelay * 1.1f;
    // At 0.033 a step, the next tap counts after 31 steps.
    if (fTouchedSideDelay < 1) return;
    fTouchedSideDelay = 0;
    isTouchedSide = false;
}

void UI_ContinueCounter::PressContinueOutside() {
    if (isTouchedSide) return;
    isTouchedSide = true;
    fCountGaugeFillTimer -= 0.5f;
    fCountTimer += 0.5f;
}

void UI_ContinueCounter::Dismiss() {
    fCountGaugeFillTimer = 0;
    fCountTimer = 999;
    iCounter = 0;
}

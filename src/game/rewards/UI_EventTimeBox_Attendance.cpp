/*
 * Opens the attendance panel and pays a day's reward. A claim goes through
 * CheckAttendanceAvailable to the clock's real check, which calls StartGettingAttendanceReward
 * when the reward is due and no ad is needed first. That method saves the claim, then starts the
 * effect and payment that fit the kind of reward.
 */
#include "game/rewards/UI_EventTimeBox.h"

#include "game/online/KeloServerAction.h"
#include "game/rewards/UI_Attendance.h"
#include "game/ui/Shorthand.h"
#include "game/ui/UI_PopUp.h"

void UI_EventTimeBox::ShowAttendancePanel() {
    // This check estimates the time and pays nothing.
    StartRoutine(CheckBoxAvailable(6, kOpenAttendance, false, 0));
    uiAttendance->Show(2, this);
}

void UI_EventTimeBox::CheckAttendanceAvailable(int MULTIPLE) {
    // MULTIPLE travels as the check's reward argument, where a value below 1 asks for an ad first.
    StartRoutine(CheckBoxAvailable(7, kClaimAttendance, true, MULTIPLE));
}

void UI_EventTimeBox::StartGettingAttendanceReward(int MULTIPLE) {
    using enum UI_Attendance::Reward::Kind;
    const int claim = ClampToInt(Profile().ATTENDANCE_DAY() + int64_t{1});
    // Time and day are saved before the reward is handed out, so an overlapping check already
    // finds the attendance claimed.
    Profile().SetATTENDANCE_DATETIME(KeloServerAction::TIME_SERVER_DATETIME.ToString());
    Profile().SetATTENDANCE_DAY(claim);

    const UI_Attendance::Reward reward = UI_Attendance::RewardOf(claim);
    switch (reward.kind) {
        // Only this kind is multiplied: 100 coins at 12 pay 800, since the factor stops at 8, and
        // a negative factor counts as 1.
        case kCoins: AttendanceAddingCoin(reward.value * (MULTIPLE < 0 ? 1 : std::min(MULTIPLE, 8))); break;
        case kSpecialCoins: AttendanceAddingCoin(reward.value); break;
        case kDiamonds: AttendanceAddingDiamond(reward.value); break;
        case kCharacter:
            Profile().BuyCharacter(reward.value, false);
            PlayUiSound(KeloManagerSound::SOUND_ETC_STYLE_BUY);
            break;
        case kNone: UI_PopUp::MakePopUp_ERROR(Texts().ERROR, "ERROR CODE : WRONG ATTENDANCE 1000"); break;
    }
    uiAttendance->DismissPanel_Base(reward.kind != kCharacter);
}

void UI_EventTimeBox::AttendanceAddingCoin(int REWARD_COIN) {
    // The burst does not end by itself; the routine started next dismisses it after the sounds.
    ShowParticleCoinGenerating();
    StartRoutine(AttendanceAddingCoinDoing(REWARD_COIN));
}

void UI_EventTimeBox::AttendanceAddingDiamond(int REWARD_DIAMOND) {
    ShowParticleDiamond();
    StartRoutine(AttendanceAddingDiamondDoing(REWARD_DIAMOND));
}

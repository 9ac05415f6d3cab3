/*
 * Shows the week of attendance rewards, offers the claim buttons and, once the panel closes, leads
 * a new player on to the next lesson. RewardOf turns a claim number into a reward; Show lays out
 * all seven plain cells and then puts the first week's specials over the second and seventh. The
 * button handlers pass a multiplier to the coin box, which has to be handed in through Show
 * beforehand. Closing leads on at once, whereas GiveWay leaves that to a routine on the
 * controller, and hand_on_owed_ makes sure that it is done once.
 */
#include "game/rewards/UI_Attendance.h"

#include <utility>

#include "game/collection/KeloManagerManual.h"
#include "game/collection/Style_Dummy_Character.h"
#include "game/data/DB_Character.h"
#include "game/frame/KeloConfig.h"
#include "game/online/OS_Support.h"
#include "game/rewards/Rewards.h"
#include "game/rewards/UI_EventTimeBox.h"
#include "game/services/KeloMobileServices.h"
#include "game/ui/Shorthand.h"
#include "game/ui/SmallWidgets.h"
#include "game/ui/UI_PopUp.h"
#include "platform/Format.h"
#include "platform/Prefs.h"
#include "platform/Widgets.h"

namespace {

using Reward = UI_Attendance::Reward;
using enum Reward::Kind;

constexpr int kSpecialWithoutIcon = 2, kSpecialCharacter = 3;
constexpr int kLeastSpecialCoins = 301;
constexpr float kPlainSize = 7, kSpecialSize = 9;  // a special day's texts stand out in the week
constexpr char kHighlight[] = "[ffff55]";

// Takes a step from 1 to 7, which indexes the table directly. The seventh amount is in diamonds,
// the others in coins.
Reward PlainReward(int step) {
    using A = UI_Attendance;
    constexpr int kAmounts[] = {A::Attendance_Reward_Day_1, A::Attendance_Reward_Day_2, A::Attendance_Reward_Day_3,
                                A::Attendance_Reward_Day_4, A::Attendance_Reward_Day_5, A::Attendance_Reward_Day_6,
                                A::Attendance_Reward_Day_7};
    return {step == A::kSteps ? kDiamonds : kCoins, kAmounts[step - 1]};
}

// The server may name a character that this version does not have.
Reward CharacterOrPlain(int character, int step) {
    // An unknown character falls back to the step's usual reward, so a claim still pays: 150 coins
    // on the second step, 200 diamonds on the seventh.
    return character >= 0 && character < DB_Character::kCount ? Reward{kCharacter, character} : PlainReward(step);
}

bool IsSpecial(Reward reward) { return reward.kind == kSpecialCoins || reward.kind == kCharacter; }

bool IsSurpriseNext() {
    const int claimed = Profile().ATTENDANCE_DAY();
    // True when the next claim is a seventh step, as after 6 or 13 claims, or the special second
    // one. Those rewards are not multiplied, so FillButtons offers no choice for them.
    return claimed % UI_Attendance::kSteps == 6 || (claimed == 1 && IsSpecial(UI_Attendance::RewardOf(2)));
}

std::string DayName(int step) { return ToUpper(Texts().DAY_ENG) + std::to_string(step); }

}  // namespace

Reward UI_Attendance::RewardOf(int claim) {
    // The amount decides whether the second claim is special at all, even when the type names a
    // character. The initial 150 is below 301 and falls through to the plain reward.
    if (claim == 2 && Attendance_Reward_Day_2_First >= kLeastSpecialCoins) {
        if (Attendance_Reward_Day_2_First_Type != kSpecialCharacter)
            return {kSpecialCoins, Attendance_Reward_Day_2_First};
        return CharacterOrPlain(Attendance_Reward_Day_2_First_Value, claim);
    }
    if (claim == kSteps && Attendance_Reward_Day_7_First_Type == kSpecialCharacter) {
        return CharacterOrPlain(Attendance_Reward_Day_7_First_Value, claim);
    }
    // From the second week on the plain rewards repeat: claim 9 gives step 2 and its 150 coins,
    // claim 14 gives remainder 0 and so step 7. A negative remainder yields no reward.
    const int step = claim % kSteps;
    return step < 0 ? Reward{} : PlainReward(step == 0 ? kSteps : step);
}

UI_Attendance::Cell UI_Attendance::CellOf(int step) {
    // Cell holds references to the panel's handles, so the returned copy still reaches the real
    // widgets.
    const Cell cells[] = {
        {Sprite_Day_1, Label_Day_1, Label_Day_1_Reward}, {Sprite_Day_2, Label_Day_2, Label_Day_2_Reward},
        {Sprite_Day_3, Label_Day_3, Label_Day_3_Reward}, {Sprite_Day_4, Label_Day_4, Label_Day_4_Reward},
        {Sprite_Day_5, Label_Day_5, Label_Day_5_Reward}, {Sprite_Day_6, Label_Day_6, Label_Day_6_Reward},
        {Sprite_Day_7, Label_Day_7, Label_Day_7_Reward},
    };
    return cells[step - 1];
}

void UI_Attendance::Show(int /*CALLER*/, UI_EventTimeBox* UI_EVENT_TIME_BOX) {
    uiEventTimeBox = UI_EVENT_TIME_BOX;
    // A routine left waiting by GiveWay finds this cleared and ends without doing anything.
    hand_on_owed_ = false;  // its own close, or its claim, hands on now
    SetActive(true);
    Label_Title->SetText(Texts().ATTENDANCE_TITLE + "!");
    Label_Recommendation->SetText(Texts().ATTENDANCE_RECOMMANDATION + "!");
    ShowAttendanceWait(*Label_NextRewardIn, *Label_RestTime);
    // The plain pass has to come first: it resets texts and sizes, which the special pass then
    // overrides where needed.
    for (int step = 1; step <= kSteps; ++step) FillCell(step, PlainReward(step));

    // The seventh step's special is kept a surprise until the second step has been claimed.
    const int claimed = Profile().ATTENDANCE_DAY();
    const bool first_week = claimed < kSteps;
    featured_character_ = -1;
    Obj_First_Week_Reward_Info->SetActive(false);
    // Called with an empty reward as well, because the call also undoes the icon and label
    // visibility that an earlier Show may have left behind.
    FillSpecialCell(2, first_week ? RewardOf(2) : Reward{}, *Sprite_Day_2_Reward_Icon, *Label_Day_2_Reward_Long);
    FillSpecialCell(7, first_week && claimed >= 2 ? RewardOf(7) : Reward{}, *Sprite_Day_7_Reward_Icon,
                    *Label_Day_7_Reward_Long);
    FillButtons();
}

void UI_Attendance::FillCell(int step, Reward reward) {
    const Cell cell = CellOf(step);
    // After 9 claims the remainder is 2, so step 3 is marked as next.
    const bool is_next = Profile().ATTENDANCE_DAY() % kSteps == step - 1;
    cell.back->SetSprite(is_next ? "ui_dot_down_menu_ui_04_bg" : "ui_dot_down_menu_ui_01_bg");
    cell.day->SetText(DayName(step));
    // Diamonds are not announced by amount, so the seventh cell reads as a surprise in plain weeks
    // too.
    cell.reward->SetText(reward.kind == kCoins ? Plus(reward.value) : Texts().SURPRISE + "!");
    cell.day->font_size = cell.reward->font_size = kPlainSize;
}

void UI_Attendance::FillSpecialCell(int step, Reward reward, ImageWidget& icon, LabelWidget& long_label) {
    const Cell cell = CellOf(step);
    const bool character = reward.kind == kCharacter;
    // The second day's type is enough here, since RewardOf gives special coins for the second
    // claim alone.
    const bool blank = reward.kind == kSpecialCoins && Attendance_Reward_Day_2_First_Type == kSpecialWithoutIcon;
    icon.SetActive(!character && !blank);
    cell.reward->SetActive(!character);
    long_label.SetActive(character);
    if (!IsSpecial(reward)) return;

    cell.day->SetText(kHighlight + DayName(step));
    cell.day->font_size = kSpecialSize;
    if (character) {
        // The narrow reward label was hidden above, and the long one takes its place.
        long_label.SetText(kHighlight + Texts().STYLE_LIMITE_EDITION);
        // A character already claimed is no longer featured. As the seventh step is revealed only
        // after two claims, the two specials never compete for the one preview.
        if (Profile().ATTENDANCE_DAY() < step) Feature(step, reward.value);
    } else {
        cell.reward->SetText("[ffff22]" + Plus(reward.value));
        cell.reward->font_size = kSpecialSize;
    }
}

void UI_Attendance::Feature(int step, int character) {
    featured_character_ = character;
    Obj_First_Week_Reward_Info->SetActive(true);
    Label_Day_Special_Reward_Title->SetText(DayName(step) + " " + Texts().REWARD + " " + kHighlight +
                                            DB_Character::GetCharacterData(character).CHARACTER_NAME);
    styleDummyCharacter_AttendanceReward->SetCharacterType(0, character);
    styleDummyCharacter_AttendanceReward->SetRandomSide(true);
    styleDummyCharacter_AttendanceReward->SetShader_Color();
}

void UI_Attendance::FillButtons() {
    const TD& texts = Texts();
    const int factor = Profile().CoinCardFactor();
    // A surprise is claimed as it is, and a coin card applies its factor by itself, so in both
    // cases a single button remains. Without either, the player chooses between the plain amount
    // and the doubled one.
    const bool has_choice = !IsSurpriseNext() && factor == 1;
    const bool by_ad = has_choice && !OS_Support::IsPaidEdition();
    const std::string& offer = IsSurpriseNext() ? texts.SURPRISE
                               : factor == 8    ? texts.GETTING_8X
                               : factor == 4    ? texts.GETTING_4X
                                                : texts.GETTING_2X;
    Label_Reward_Normal->SetText(texts.GET);
    Label_Reward_Multiple->SetText(by_ad ? "(" + texts.FREE + ") " + offer : offer);
    (by_ad ? offer_below_ad_icon : offer_alone).Apply();
    Obj_Button_Normal_Reward->SetActive(has_choice);
    Obj_Button_AD_Icon->SetActive(by_ad);
    // Laid out after the buttons are shown or hidden, so that a hidden one leaves no gap.
    Grid_Buttons->Reposition();
}

void UI_Attendance::PressGetReward_Normal() {
    if (RefusedAsGuest()) return;
    // Cleared before DismissPanel, because HandOnNewPlayer skips the lessons while a tutorial flag
    // is set.
    Ui().FLAG_TUTORAL = 0;
    ProcessingGettingRewards(1);
    DismissPanel();
}

void UI_Attendance::PressGetReward_Multiple() {
    if (RefusedAsGuest()) return;
    // An owned card comes before the edition check, so its holder is not sent to an advertisement
    // or to the shop.
    if (const int factor = Profile().CoinCardFactor(); factor > 1) return ProcessingGettingRewards(factor);
    // The coin box takes over from here with 0 in place of a multiplier, and this handler leaves
    // the panel open.
    if (!OS_Support::IsPaidEdition()) return uiEventTimeBox->CheckAttendanceAvailable(0);

    // In the paid edition without a card, a surprise is claimed directly; its kind is not
    // multiplied, so the 2 does not double it. For ordinary coins the button leads to the shop and
    // claims nothing.
    if (IsSurpriseNext()) {
        Ui().FLAG_TUTORAL = 0;
        ProcessingGettingRewards(2);
    } else {
        Ui().FLAG_TUTORAL = UI_Controller::kAttendanceGuideDone;
        GoToShop();
    }
    DismissPanel();
}

void UI_Attendance::ProcessingGettingRewards(int MULTIPLE) {
    uiEventTimeBox->CheckAttendanceAvailable(MULTIPLE);
    SetActive(false);
}

void UI_Attendance::DismissPanel() { DismissPanel_Base(true); }

void UI_Attendance::DismissPanel_Base(bool isCharacterShaderToGray) {
    // Cleared before leading on, so that a routine still waiting from GiveWay does not do it a
    // second time.
    hand_on_owed_ = false;
    HandOnNewPlayer();
    // A featured character that the player still lacks goes back to gray; -1 means that none was
    // featured.
    if (isCharacterShaderToGray && featured_character_ >= 0 && !Profile().IsAvailable_Character(featured_character_)) {
        styleDummyCharacter_AttendanceReward->SetShader_Gray();
    }
    SetActive(false);
}

void UI_Attendance::GiveWay() {
    // The controller's routine, since the panel's own would end as it hides.
    if (!std::exchange(hand_on_owed_, true)) Ui().StartRoutine(HandOnOnceInView());
    SetActive(false);
}

// Not over the screen that it gave way to, nor in mid-play.
Routine UI_Attendance::HandOnOnceInView() {
    while (!UI_PopUpWindow::Shown().empty() || Ui().iTab_Play == UI_Controller::TAB_PLAY_PLAYING) {
        co_await NextFrame();
    }
    // Tested after the wait, since the panel may have been shown or closed meanwhile. The routine
    // belongs to the controller but uses this panel, which therefore has to outlive it.
    if (std::exchange(hand_on_owed_, false)) HandOnNewPlayer();
}

void UI_Attendance::HandOnNewPlayer() {
    constexpr int kCoinsForFirstGift = 200;
    const int plays = Profile().PLAYING_TOTAL_COUNT_NORMAL();
    // After exactly two plays with at least 200 coins, this variant opens the shop with the
    // invitation pending. With 199 coins nothing follows, because the next check stops at more
    // than one play.
    if (KeloConfig::TUTORIAL_FLAG_V3 == 2 && plays == 2 && Profile().COIN() >= kCoinsForFirstGift) {
        Ui().FLAG_TUTORAL = UI_Controller::kJabJabInvitationDue;
        return Ui().Show_UI_Shop();
    }
    if (KeloConfig::TUTORIAL_FLAG_V3 == 3 || plays > 1 || Ui().FLAG_TUTORAL != 0) return;

    const int ending = KeloConfig::NEWBIE_TUTORIAL_END_PROCESS;
    const bool jabjab_untried = KeloConfig::TUTORIAL_JABJAB_MODE == 2 && Profile().MODE_JABJAB_HIT_TOP() == 0;
    // While the JabJab mode is on offer and has no score, an ending of 1 leads to its manual;
    // otherwise 3 does. An ending of 2 leads to the final lesson, but not while that mode is
    // untried.
    if (ending == (jabjab_untried ? 1 : 3)) {
        KeloManagerManual::Ins()->ShowManual_JabJab();
    } else if (ending == 2 && !jabjab_untried) {
        AnnounceFinalLesson();
    }
}

void UI_Attendance::AnnounceFinalLesson() {
    constexpr char kAnnouncedKey[] = "MANUAL_START_PLAY_REAL";
    if (Prefs::GetInt(kAnnouncedKey) != 0) return;
    // The key carries no account id, so accounts and guests on a device share the one
    // announcement. It is stored before the popup opens, so leaving without pressing OK does not
    // bring it back.
    Prefs::SetInt(kAnnouncedKey, 1);
    UI_PopUp::MakePopUp_OK(Texts().APP_NAME, Texts().MANUAL_FINAL1 + "\n" + Texts().MANUAL_FINAL2,
                           {this, &UI_Attendance::MakeManualStartReal});
}

void UI_Attendance::MakeManualStartReal() {
    Ui().SetTouchBlock(1, 0);
    KeloManagerManual::Ins()->ShowManual_Realplay();
}

void UI_Attendance::PressTestAction() { KeloMobileServices::Ins()->InitLocalNotification(); }

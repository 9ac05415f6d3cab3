/*
 * Leads a new player through three plays in a fixed order. The stage in the profile is the shared
 * state: it equals the number of steps done, and so decides which step is open, where the fighter
 * stands and how the buttons look. A press on the open step shows its place and briefing and hides
 * the panel. CompleteStep then raises the stage and pays the coins, while Init removes the panel
 * for players who are past all this.
 */
#include "game/collection/UI_Newbie.h"

#include "game/collection/Style_Dummy_Character.h"
#include "game/frame/KeloConfig.h"
#include "game/gameplay/CoinShower.h"
#include "game/gameplay/PlaceController.h"
#include "game/services/KeloAnalytics.h"
#include "game/ui/PlayOption.h"
#include "game/ui/Shorthand.h"
#include "game/ui/UI_PopUp.h"
#include "platform/Layout.h"

namespace {

// What one step pays, says and logs. The texts are held as pointers to members, so each use reads
// the string through Texts() and nothing in the table depends on the language.
struct Step {
    int reward;
    float shower_seconds;
    std::string TextFields::*caption;
    std::string TextFields::*briefing;
    const char* event;
};

constexpr Step kSteps[] = {
    {UI_Newbie::NEWBIE_REWARD_COIN_1, 1, &TD::NEWBIE_EXERICISE, &TD::NEWBIE_POPUP_1, "NEWBIE_STAGE_CLEAR_1"},
    {UI_Newbie::NEWBIE_REWARD_COIN_2, 1.5f, &TD::NEWBIE_JOURNEY, &TD::NEWBIE_POPUP_2, "NEWBIE_STAGE_CLEAR_2"},
    {UI_Newbie::NEWBIE_REWARD_COIN_3, 2, &TD::NEWBIE_ARRIVE, &TD::NEWBIE_POPUP_3, "NEWBIE_STAGE_CLEAR_3"},
};

int Stage() { return Profile().NEWBIE_CURRENT_STAGE(); }

// One sign is enough: all steps done, enough coins, or a gacha draw already used. The coin limit
// is 30 + 70 + 150 = 250, so a player at stage 0 who holds 250 coins counts as experienced.
bool IsExperienced() {
    constexpr int kAllRewards = kSteps[0].reward + kSteps[1].reward + kSteps[2].reward;
    return Stage() >= UI_Newbie::MAX_NEWBIE_TUTORIAL_STEPS || Profile().COIN() >= kAllRewards ||
           Profile().GACHA_RANDOM_USING_COUNT() > 0;
}

// The road ends at a place near the player's home.
int ArrivalPlace() {
    switch (TD::LANGUAGE) {
        case TD::KOR: return 2;
        case TD::JPN: return 9;
        case TD::CHN:
        case TD::TWN: return 5;
        case TD::FRA: return 7;
        case TD::RUS: return 14;
        case TD::POR: return 13;
        case TD::SPA:
        case TD::MYS:
        case TD::VNM: return 10;
        case TD::IDN:
        case TD::THA: return 4;
        default: return 11;
    }
}

// Steps count from 1. At stage 1, step 1 reads as complete, step 2 is next and blue, and step 3 is
// grey with its reward still showing.
void ShowStep(int number, LabelWidget& reward, ImageWidget& face, LabelWidget& caption) {
    const Step& step = kSteps[number - 1];
    const bool done = number <= Stage(), next = number == Stage() + 1;
    reward.SetActive(!done);
    reward.SetText("+" + std::to_string(step.reward));
    caption.SetText(std::to_string(number) + ". " + (done ? Texts().COMPLETE : Texts().*step.caption));
    face.SetSprite(next ? kBlue : kGray);
    // Of the three buttons only the next step's takes the Enter key; the others are cleared, so
    // the key moves on with the stage.
    face.GetNode().GetInParents<ButtonWidget>()->key = next ? Key::kEnter : Key::kNone;
}

// The play that a briefing tells of begins when the briefing is closed, by OK or by the back key: nothing else can be
// pressed behind it.
void Brief(const Step& step, int place, Action begin = {}) {
    PlaceController::Ins()->ShowFullyDecorated(place);
    const TD& texts = Texts();
    const std::string reward = texts.QUEST_REWARD + " : " + texts.COIN + " " + std::to_string(step.reward);
    UI_PopUp::MakePopUp_OK(texts.TITLE_NEWBIE, texts.*step.briefing + "\n" + reward, std::move(begin))
        ->ConfirmOnBackKey();
}

// A step that lies ahead says why it does not start; one that is done says so on its button.
void RefuseStep(int number) {
    // At stage 0 step 2 gets the toast, as 2 > 1. At stage 2 it gets none, as 2 is not above 3.
    if (number > Stage() + 1) Ui().ShowToast(Texts().NEWBIE_STEP_LOCKED, false);
}

}  // namespace

void UI_Newbie::CompleteStep(int number, Action on_ok) {
    // A repeated call pays nothing, and on_ok is then dropped without being run.
    if (Stage() >= number) return;
    const Step& step = kSteps[number - 1];
    Profile().SetNEWBIE_CURRENT_STAGE(number);
    ShowerCoins(step.reward, step.shower_seconds);
    const std::string message = Texts().GET + " : " + std::to_string(step.reward) + " " + Texts().COIN;
    UI_PopUp::MakePopUp_OK(Texts().TITLE_NEWBIE, message, std::move(on_ok));
    KeloAnalytics::Ins()->LogEvent(step.event);
}

void UI_Newbie::Init() {
    st->SetCharacterType(0, 0);
    if (!IsExperienced()) return Show();
    // Storing the final stage keeps the player experienced from now on, even after the coins that
    // qualified them are spent.
    Profile().SetNEWBIE_CURRENT_STAGE(MAX_NEWBIE_TUTORIAL_STEPS);
    Dismiss();
    DestroyComponent();
}

void UI_Newbie::OnFrame() {
    // std::exchange stores the current code and returns the old one, so the texts are rebuilt once
    // for each change of language.
    if (std::exchange(LC, TD::LANGUAGE_CODE) != TD::LANGUAGE_CODE) Init_Text();
}

void UI_Newbie::Init_Text() {
    Label_Title->SetText(Texts().TITLE_NEWBIE);
    const int stage = Stage();
    // fighter_at_step has entries for stages 0 to 2 only. At stage 3 just the title is refreshed.
    if (stage < 0 || stage >= MAX_NEWBIE_TUTORIAL_STEPS) return;

    fighter_at_step[stage].Apply();
    ShowStep(1, *Label_Reward_Coin_1, *Sprite_Button_Mode_1, *Label_Button_Mode_1);
    ShowStep(2, *Label_Reward_Coin_2, *Sprite_Button_Mode_2, *Label_Button_Mode_2);
    ShowStep(3, *Label_Reward_Coin_3, *Sprite_Button_Mode_3, *Label_Button_Mode_3);
}

void UI_Newbie::Show() {
    Init_Text();
    SetActive(true);
}

void UI_Newbie::PressNewbie_Tutorial_1() {
    if (Stage() != 0) return RefuseStep(1);
    // This briefing gets no action for its closing; ShowManualPlayStart is called at once instead.
    Brief(kSteps[0], 0);
    Ui().ShowManualPlayStart(kNewbiePractice);
    Dismiss();
}

void UI_Newbie::PressNewbie_Tutorial_2() {
    if (Stage() != 1) return RefuseStep(2);
    // Set before the briefing, so the count of 5 is in place when closing it starts the play.
    KeloConfig::TUTORIAL_END_HIT_COUNT = kHitsOfFirstSteps;
    Brief(kSteps[1], 1, [] { Ui().DO_Playing_Start_Normal_Option(kNewbieJourney); });
    Dismiss();
}

void UI_Newbie::PressNewbie_Tutorial_3() {
    if (Stage() != 2) return RefuseStep(3);
    Brief(kSteps[2], ArrivalPlace(), [] { Ui().DO_Playing_Start_Normal_Option(kNewbieArrival); });
    Dismiss();
}

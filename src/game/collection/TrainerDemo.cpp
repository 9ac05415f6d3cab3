// The trainer's demonstration for a brand-new player. The coin box only hosts its routines.

#include "game/collection/UI_Newbie.h"
#include "game/gameplay/PlaceController.h"
#include "game/gameplay/SC_Player.h"
#include "game/gameplay/SC_PlayerController.h"
#include "game/rewards/UI_EventTimeBox.h"
#include "game/ui/PlayOption.h"
#include "game/ui/Shorthand.h"
#include "game/ui/UI_PopUp.h"

namespace {

constexpr int kTrainerBag = 29;
constexpr int kTrainerHitEffect = 43;
constexpr int kHastySteps = 4;

// The table is indexed by language: KOR at 1 gives 27, JPN at 2 gives 28. A language added to the
// count without an entry here would get character 0.
int TrainerCharacter() {
    // By language: ENG KOR JPN CHN TWN GER ITA FRA RUS POL POR SPA IDN MYS THA VNM.
    constexpr int kTrainers[TD::kLanguageCount] = {27, 27, 28, 28, 28, 19, 19, 18, 28, 28, 24, 24, 24, 24, 24, 24};
    return kTrainers[Catalog::IndexOrFirst(static_cast<int>(TD::LANGUAGE), TD::kLanguageCount)];
}

SC_Player& Fighter() { return *Play().playerController_1->player; }

// Used at both ends of the demonstration: first for the trainer's outfit, then with zeros to take
// it off.
void Dress(int character, int bag, int hit_effect) {
    Play().SetCharacter(UNIT::PLAYER_ME, character);
    Play().playerController_1->Sandbag_Gameobject_Change(bag, true);
    Play().SetHitEffect(UNIT::PLAYER_ME, hit_effect);
}

// A success rate of 1 and equal minimum and maximum delays leave nothing to chance: 0.25 for
// attacks, 0.16 for moves.
AiSkill FaultlessSkill() {
    AiSkill skill;
    skill.attack.fill({.success_rate = 1, .delay_min = 0.25f, .delay_max = 0.25f});
    skill.move.fill({.success_rate = 1, .delay_min = 0.16f, .delay_max = 0.16f});
    return skill;
}

// Only these popups move the demonstration on, and nothing else can be touched until it ends.
void Say(const std::string& message, UI_EventTimeBox* host, void (UI_EventTimeBox::*next)()) {
    // The back key has to confirm too, since the next step hangs on this popup alone.
    UI_PopUp::MakePopUp_OK(Texts().SHOP_TRAINER_TITLE, message, {host, next})->ConfirmOnBackKey();
}

}  // namespace

// The two routines overlap: the toasts come after about 0.1 and 1.1 seconds, before the first
// popup at 3.3.
void UI_EventTimeBox::Tutorial_Start_Newbie_Teacher() {
    StartRoutine(Tutorial_Start_Newbie_Teacher_Do());
    StartRoutine(ShowThankyouMessage());
}

Routine UI_EventTimeBox::ShowThankyouMessage() {
    co_await Seconds(0.1f);
    Ui().ShowToast(Texts().APP_NAME, false);
    co_await Seconds(1);
    Ui().ShowToast(Texts().THANK_YOU_FOR_PLAYING_MY_GAME, false);
}

Routine UI_EventTimeBox::Tutorial_Start_Newbie_Teacher_Do() {
    // Stays on through the whole chain of popups and is lifted in TeacherPlaying_4_Do, so a step
    // that failed to lead to the next would leave the screen blocked.
    Ui().SetTouchBlock_Trainer(true);
    Dress(TrainerCharacter(), kTrainerBag, kTrainerHitEffect);
    Play().playerController_1->SetShaderColorCharacter(10, 0);
    PlaceController::Ins()->ShowFullyDecorated(0);
    Ui().DO_Playing_Start_Normal_Option(kTrainerDemo);
    co_await Seconds(3.3f);
    Say(Texts().TUTORIAL_TRAINER_MENTION_1, this, &UI_EventTimeBox::TeacherPlaying_1);
}

// Popup callbacks are plain void methods, so each step needs this wrapper to start its routine.
void UI_EventTimeBox::TeacherPlaying_1() { StartRoutine(TeacherPlaying_1_Do()); }

Routine UI_EventTimeBox::TeacherPlaying_1_Do() {
    // Four moves, each after 0.2 seconds, take 0.8; with the pause below, the popup comes after
    // 2.8.
    for (int step = 0; step < kHastySteps; ++step) {
        co_await Seconds(0.2f);
        Fighter().Move(true);
    }
    co_await Seconds(2);
    Say(Texts().TUTORIAL_TRAINER_MENTION_2, this, &UI_EventTimeBox::TeacherPlaying_2);
}

void UI_EventTimeBox::TeacherPlaying_2() { StartRoutine(TeacherPlaying_2_Do()); }

Routine UI_EventTimeBox::TeacherPlaying_2_Do() {
    Say(Texts().TUTORIAL_TRAINER_MENTION_3, this, &UI_EventTimeBox::TeacherPlaying_3);
    // Nothing is awaited here; this keyword is what makes the function a coroutine.
    co_return;
}

void UI_EventTimeBox::TeacherPlaying_3() { StartRoutine(TeacherPlaying_3_Do()); }

Routine UI_EventTimeBox::TeacherPlaying_3_Do() {
    // Goes in before the AI takes over, so that its first action already uses it.
    Fighter().SetSkill(FaultlessSkill());
    Fighter().bAI_Player = true;
    Ui().DO_Playing_Start_Normal_Option(kTrainerDemo);
    co_await Seconds(10);
    // Switched off before the popup, so that the AI does not fight on behind the message.
    Fighter().bAI_Player = false;
    Say(Texts().TUTORIAL_TRAINER_MENTION_4, this, &UI_EventTimeBox::TeacherPlaying_4);
}

void UI_EventTimeBox::TeacherPlaying_4() { StartRoutine(TeacherPlaying_4_Do()); }

Routine UI_EventTimeBox::TeacherPlaying_4_Do() {
    Profile().uiNewbie->Show();
    Play().playerController_1->SetShaderColorCharacter(11, 0);  // while it still wears the trainer's sheet
    Dress(0, 0, 0);
    // Comes last, so that touch returns after the trainer's outfit is gone.
    Ui().SetTouchBlock_Trainer(false);
    co_return;
}

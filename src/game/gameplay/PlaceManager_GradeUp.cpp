// The grade-up show: the result board steps aside, the fighter celebrates and the new decoration lights up.

#include <utility>

#include "game/collection/KeloManagerManual.h"
#include "game/frame/GControl.h"
#include "game/frame/KeloConfig.h"
#include "game/frame/KeloManagerSound.h"
#include "game/gameplay/PlaceManager.h"
#include "game/gameplay/SA_Alpha.h"
#include "game/gameplay/SC_Player.h"
#include "game/gameplay/SC_PlayerController.h"
#include "game/ui/Shorthand.h"
#include "game/ui/UI_Move_To_Target.h"
#include "game/ui/UI_PlayEndBoard.h"
#include "game/ui/UI_PopUp.h"
#include "platform/Prefs.h"

namespace {

constexpr float kShowSeconds = 3;
// A glowing sprite flickers this much longer after its routine calls EndAction, 5 seconds in all.
constexpr float kGlowAfterShow = 2;
constexpr float kGlowPulse = 11;
// Counted from the start of the show, so the tint runs on for about 3 seconds after the board has
// come back.
constexpr float kHighlightSeconds = 6;
constexpr float kTick = 0.02f;  // of the colours; it lasts until the next frame after that, so it is no clock

constexpr const char* kGradeUpsKey = "FAMOUS_FIRST_UPGRADE";
constexpr const char* kCoinBoxOfferedKey = "iFlagTutorialV3_RealPlay";
constexpr const char* kGiftBoxOfferedKey = DB_PlayerGameData::kGiftBoxOfferedKey;
// The stored count of grade-ups at which the button is no longer lit.
constexpr int kGradeUpsWithHint = 5;
constexpr int kHitsOfExperiencedPlayer = 100;

struct Flourish {
    int clip;
    float wait_after;
    bool with_effect = false;
};

constexpr int kJab = SC_Player::kClipAttack1;
constexpr int kCross = SC_Player::kClipAttack2;
// The pauses add up to 3.75 seconds, a little more than kShowSeconds, so the last four blows fall
// after the board has returned.
constexpr Flourish kCelebration[] = {
    {SC_Player::kClipMove, 0.5f, true},
    {kJab, 1},
    {kJab, 0.4f},
    {kCross, 0.5f},
    {kJab, 0.2f},
    {kCross, 0.2f},
    {kJab, 0.5f},
    {kJab, 0.15f},
    {kCross, 0.15f},
    {kJab, 0.15f},
    {kCross, 0, true},
};

// Runs red, magenta, blue, cyan, green, yellow and round again, one channel at a time.
class Rainbow {
public:
    Color Next() {
        float& channel = color_.*kPhases[phase_].channel;
        const float moved = channel + kPhases[phase_].step;
        channel = Clamp01(moved);
        // A clamped step means the channel has reached its end. From 0 it goes 0.24, 0.48, 0.72,
        // 0.96, and the fifth step is cut to 1 and moves to the next phase.
        if (channel != moved) phase_ = (phase_ + 1) % std::size(kPhases);
        return color_;
    }

private:
    struct Phase {
        float Color::*channel;
        float step;
    };
    static constexpr float kStep = 0.24f;
    static constexpr Phase kPhases[] = {{&Color::r, kStep}, {&Color::b, kStep},  {&Color::r, -kStep},
                                        {&Color::g, kStep}, {&Color::b, -kStep}, {&Color::r, kStep},
                                        {&Color::g, -kStep}};

    // Red is already full, so the first phase ends on its first call and the blue channel starts
    // to rise on the second.
    Color color_{1, 0, 0, 1};
    size_t phase_ = 0;
};

SC_PlayerController& OwnRun() { return *Play().playerController_1; }

}  // namespace

void PlaceManager::StartGradeUpShow(Node& decoration) {
    // Rearms EndAction before any routine that calls it starts. The flag is static, so all places
    // share it.
    isEndActionDo = false;
    OwnRun().DismissSandbagAndNextPosition();
    // Runs beside the routines below and does not end the show; they do.
    StartRoutine(PlayCharacterAnimation());

    Ui().UI_PLAY_TAB_PLAYING_DIE_TOP->SetActive(false);
    UI_PlayEndBoard::Ins()->DismissThumbUp();
    Ui().ShowProgressBarBottomPanel(true);
    KeloManagerSound::Ins()->PlaySound(KeloManagerSound::SOUND_ETC_STYLE_BUY, 0, 1);

    const std::vector<Sprite*> arSprite = decoration.GetAllInChildren<Sprite>();
    // Without a sprite there is nothing to colour, but something still has to call EndAction, or
    // the board would stay away.
    if (arSprite.empty()) StartRoutine(ShowFamousUpgradeParticle());
    for (Sprite* sprite : arSprite) {
        // Each sprite has its own routine, and each of them calls EndAction; the first call does
        // the work.
        StartRoutine(sprite->blend == Blend::kAdditive ? PulseGlow(sprite) : ShowFamousUpgrade(sprite));
    }
}

Routine PlaceManager::PlayCharacterAnimation() {
    SC_Player& fighter = *OwnRun().player;
    for (const Flourish& flourish : kCelebration) {
        fighter.Animation_Play_Character(flourish.clip);
        if (flourish.with_effect) fighter.Generate_Effect();
        fighter.PlayPunchSound();
        co_await Seconds(flourish.wait_after);
    }
}

Routine PlaceManager::ShowFamousUpgradeParticle() {
    co_await Seconds(kShowSeconds);
    EndAction();
}

Routine PlaceManager::ShowFamousUpgrade(Handle<Sprite> sprite) {
    Rainbow rainbow;
    const float start = GControl::time();
    bool show_ended = false;
    while (GControl::time() - start <= kHighlightSeconds) {
        // The sprite may vanish during a wait, so the handle is tested every time. The loop keeps
        // timing without it, so EndAction still comes.
        if (sprite) sprite->color = rainbow.Next();
        co_await Seconds(kTick);
        // Calls EndAction once per routine. A newer show resets isEndActionDo, and without
        // show_ended this loop would cut that show short on its next tick.
        if (GControl::time() - start > kShowSeconds && !std::exchange(show_ended, true)) EndAction();
    }
    if (sprite) sprite->color = kWhite;
}

// A light cannot be tinted into view, so it flickers instead.
Routine PlaceManager::PulseGlow(Handle<Sprite> sprite) {
    const Handle<SA_Alpha> pulse = sprite->GetNode().Add<SA_Alpha>();
    pulse->Loop = true;
    // At 11 a second, a sweep between full and zero takes about 0.09 seconds.
    pulse->addAlpha = kGlowPulse;
    // The swing passes through zero, where SA_Alpha would otherwise destroy the decoration's node.
    pulse->zeroDestroy = false;
    co_await Seconds(kShowSeconds);
    EndAction();
    co_await Seconds(kGlowAfterShow);
    // Takes the pulse off first, so that it cannot write over the white below.
    if (pulse) pulse->SetAlphaAndEnd(1);
    if (sprite) sprite->color = kWhite;
}

void PlaceManager::EndAction() {
    // Several sprites finish at about the same time; the exchange lets only the first one through.
    if (std::exchange(isEndActionDo, true)) return;
    Ui().UI_PLAY_TAB_PLAYING_DIE_TOP->SetActive(true);
    UI_PlayEndBoard::Ins()->ShowThumbUP();
    Ui().DismissProgressBarBottomPanel(true);
    OwnRun().ShowBeforeSandbag();
    CheckFirstUpgrade();

    const bool teaches_coin_box = KeloConfig::TUTORIAL_FLAG_V3 == 2 || KeloConfig::TUTORIAL_FLAG_V3 == 3;
    // On the second normal play the coin box takes the gift box's turn, even when the coin box has
    // been offered before.
    if (teaches_coin_box && Profile().PLAYING_TOTAL_COUNT_NORMAL() == 2) {
        OfferCoinBoxTutorial();
    } else {
        OfferFirstGiftBox();
    }
}

void PlaceManager::CheckFirstUpgrade() {
    // Not zero once this object has read or raised the count, so one field object counts at most
    // one grade-up. A stored 4 becomes 5 and still lights the button; a stored 5 does not.
    if (iCheckFirst != 0) return;
    iCheckFirst = Prefs::GetInt(kGradeUpsKey);
    if (iCheckFirst >= kGradeUpsWithHint) return;
    Prefs::SetInt(kGradeUpsKey, ++iCheckFirst);
    Prefs::Save();
    UI_PlayEndBoard::Ins()->ShowFamousButtonLighting();
}

void PlaceManager::OfferCoinBoxTutorial() {
    if (Prefs::GetInt(kCoinBoxOfferedKey) != 0) return;
    // Stored before the pop-up opens, so the offer is made once, however the player leaves it.
    Prefs::SetInt(kCoinBoxOfferedKey, 1);
    UI_PopUp::MakePopUp_OK(Texts().TIME_EVENT_BOX_TITLE, Texts().TUTORIAL_V3_SHOW_YOU_COIN_REWARD,
                           {this, &PlaceManager::ShowManualTimeEventBox});
}

void PlaceManager::OfferFirstGiftBox() {
    DB_PlayerGameData& profile = Profile();
    // The gift box waits for a first normal play and the end of newbie status; below, it also
    // needs enough coins for one box and no earlier invitation.
    if (profile.PLAYING_TOTAL_COUNT_NORMAL() < 1 || profile.IsNewbie()) return;
    if (DB_PlayerGameData::GetPrefInt(kGiftBoxOfferedKey, 0) > 0 || profile.COIN() < KeloConfig::SHOP_GACHA_COST)
        return;
    // Counted before the pop-up, so cancelling does not bring the invitation back.
    CountGiftBoxInvitation();

    const TD& texts = Texts();
    const Action open_shop{UI_Controller::Ins(), &UI_Controller::Show_UI_Shop_Through_Main};
    // From 100 hits on the player may decline; below that the pop-up has only an OK.
    if (profile.HIT_TOP() >= kHitsOfExperiencedPlayer) {
        UI_PopUp::MakePopUp_OK_CANCEL(texts.GACHA, texts.GACHA_OPEN_MANUAL, open_shop);
    } else {
        UI_PopUp::MakePopUp_OK(texts.GACHA, texts.GACHA_OPEN_MANUAL, open_shop);
    }
}

void PlaceManager::CountGiftBoxInvitation() {
    DB_PlayerGameData::SetPrefInt(kGiftBoxOfferedKey, DB_PlayerGameData::GetPrefInt(kGiftBoxOfferedKey, 0) + 1);
}

void PlaceManager::ShowManualTimeEventBox() {
    Ui().SetTouchBlock(1, 0);
    StartRoutine(ShowManualTimeEventBox_Do());
}

// Goes back to the main screen, opens play again and only then shows the lesson, with a short wait
// before each step.
Routine PlaceManager::ShowManualTimeEventBox_Do() {
    constexpr float kPause = 0.05f;
    co_await Seconds(kPause);
    Ui().DO_Playing_Back_To_Main();
    co_await Seconds(kPause);
    Ui().Show_UI_Play();
    co_await Seconds(kPause);
    KeloManagerManual::Ins()->ShowManual_TimeEventBox();
}

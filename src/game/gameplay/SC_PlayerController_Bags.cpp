// Bags on the seven slots. The slot of the following bag is chosen as each bag appears, so that a marker can show it.

#include <algorithm>

#include "game/champs/PvP_Champs.h"
#include "game/frame/KeloConfig.h"
#include "game/gameplay/SC_Player.h"
#include "game/gameplay/SC_PlayerController.h"
#include "game/gameplay/SC_Sandbag.h"
#include "game/gameplay/SC_Sandbag_Next.h"
#include "game/ui/Shorthand.h"
#include "platform/Random.h"

namespace {

using Slots = std::vector<int>;

constexpr int kLastSlot = SC_Sandbag::SANDBAG_POS_COUNT - 1;
constexpr int kNewbieFirstSlot = 5;
constexpr int kEarlyHitsInMatch = 5;

const Slots arSandbagPos_FirstStart = {1, 5};

// Early in a play the next bag is at most a step away from where the fighter will stand: slot 1 to 5.
const Slots arSandbagPos_Early_CharacterPos_1 = {0, 2, 3};
const Slots arSandbagPos_Early_CharacterPos_2 = {0, 1, 3, 4};
const Slots arSandbagPos_Early_CharacterPos_3 = {1, 2, 4, 5};
const Slots arSandbagPos_Early_CharacterPos_4 = {2, 3, 5, 6};
const Slots arSandbagPos_Early_CharacterPos_5 = {3, 4, 6};
// Indexed by standing slot minus one, so slot 4 reads entry 3. No list holds its own standing
// slot.
constexpr std::array kEarlySlots = {&arSandbagPos_Early_CharacterPos_1, &arSandbagPos_Early_CharacterPos_2,
                                    &arSandbagPos_Early_CharacterPos_3, &arSandbagPos_Early_CharacterPos_4,
                                    &arSandbagPos_Early_CharacterPos_5};

}  // namespace

SC_Sandbag& SC_PlayerController::CurrentBag() const { return *arSandbags.at(iCurrentSandbagIndex); }

// The pool is a ring: with 30 bags, 29 is followed by 0, so a struck bag is left alone until the
// others have had their turn.
void SC_PlayerController::AdvanceBagPool() { iCurrentSandbagIndex = (iCurrentSandbagIndex + 1) % arSandbags.size(); }

// The slot from which the fighter will punch that bag.
int SC_PlayerController::ApproachSlot(int bag_slot) const {
    // A fighter on 2 punches a bag on 5 from 4; one on 5 punches a bag on 3 from 4 as well.
    return GetPlayerPosition_Index() > bag_slot ? bag_slot + 1 : bag_slot - 1;
}

void SC_PlayerController::ResetBagGenerator() {
    const SC_PlayController& play = Play();
    SANDBAG_POS = SANDBAG_POS_NEXT = -1;
    // A live opponent's first bag is not chosen here, so it starts one further on.
    iGenerateSandbagCnt = bMe || play.IsAiMatch() ? 0 : 1;
    MODE_1_4_SANDBAG_PATTERN_GEN_CNT = iPatternPos = iPatternEnd = 0;
    // Comes after the pattern positions are cleared, which would otherwise wipe the run just laid.
    if (play.PLAY_MODE_NEWBIE_NEED_HIT_CODE == SC_PlayController::kNewbieFixedBagsCode) GeneratePatternSandbag();
}

void SC_PlayerController::GenerateSandbag_Init(int CALLER, int NEXT_POS) {
    // The pattern slot is worked out while SANDBAG_POS_NEXT still names the bag about to appear.
    // With the fighter on 3, that bag on 5 and code -1, the following bag is asked for on 4 - 1 =
    // 3.
    GenerateSandbag(CALLER, IsPatternRunning() ? TakePatternSlot() : NEXT_POS, false);
}

void SC_PlayerController::GenerateSandbag_Next(int NEXT_POS, float /*SPEED*/) {
    AdvanceBagPool();
    if (Play().HasStandingBags()) GenerateSandbag_Init(1, NEXT_POS);
}

void SC_PlayerController::GenerateSandbag(int /*CALLER*/, int NEW_NEXT_SANDBAG_POS, bool BEFORE_SANDBAG_SHOW) {
    const SC_PlayController& play = Play();
    if (iGenerateSandbagCnt == 0) {
        player->SetPassion_HP_Reduce();
        ChooseFirstSlot();
    }
    // The slot announced with the last bag becomes this bag's slot before a new one is chosen. A
    // repeat of the last bag skips this and the choice below, so the announced slot stays as it
    // was.
    if (!BEFORE_SANDBAG_SHOW) SANDBAG_POS = iBeforeSandbagIndex = SANDBAG_POS_NEXT;
    CurrentBag().Generate(SC_Sandbag::kStanding, 1, iBeforeSandbagIndex, GetPlayerPosition_Index(), 0);
    if (play.PLAY_MODE != SC_PlayController::PLAY_MODE_ASSAULT) FaceCurrentBag();

    const bool chooses_own_slots = bMe || (play.IsAiMatch() && player->bAI_Player);
    if (chooses_own_slots && !BEFORE_SANDBAG_SHOW) {
        ChooseNextSlot(NEW_NEXT_SANDBAG_POS);
        if (bMe) CurrentMarker().Show(1, SANDBAG_POS_NEXT, iGenerateSandbagCnt);
    }
    // Raised only at the end, because the turn of the fighter and the slot choice above read 0 as
    // the first bag.
    ++iGenerateSandbagCnt;
    TutorialAction();
}

void SC_PlayerController::ChooseFirstSlot() {
    const SC_PlayController& play = Play();
    if (play.PLAY_MODE_NEWBIE_NEED_HIT_CODE == SC_PlayController::kNewbieFixedBagsCode) {
        SANDBAG_POS_NEXT = kNewbieFirstSlot;
    } else {
        // Ends because the fighter can stand on only one of the two first slots.
        do {
            SANDBAG_POS_NEXT = Random::OneOf(arSandbagPos_FirstStart);
        } while (SANDBAG_POS_NEXT == GetPlayerPosition_Index());
    }
    // The other device counts this run from 1 and so skips this choice; it needs the slot sent.
    if (bMe && play.IsLiveMatch()) PvP_Champs::Ins()->SendPacket_FirstSandbagPos(SANDBAG_POS_NEXT);
}

// Only the first bag turns the fighter at once; later ones wait for the end of the punch.
void SC_PlayerController::FaceCurrentBag() {
    const bool on_left = SANDBAG_POS < GetPlayerPosition_Index();
    const UNIT::SIDE side = on_left ? UNIT::SIDE::LEFT : UNIT::SIDE::RIGHT;
    if (iGenerateSandbagCnt == 0) player->Face(side);
    nextTargetDirection = on_left ? kTargetLeft : kTargetRight;
    if (iPlayerOrder != UNIT::PLAYER_ME) return;

    Ui().ButtonMoveSideChange(nextTargetDirection);
    player->side = side;
    if (player->side_effect_generate == UNIT::SIDE::N) player->side_effect_generate = side;
}

void SC_PlayerController::ChooseNextSlot(int wanted) {
    // kAnySlot, being 100, fails the range test and so forces a draw; a pattern slot off the track
    // is replaced the same way. With the fighter on 2 and the bag on 5, slot 4 is refused because
    // the fighter will stand there, while 5 itself is refused only right after the first bag.
    const auto is_usable = [this](int slot) {
        const bool repeats_first_bag = iGenerateSandbagCnt == 0 && slot == SANDBAG_POS;
        return slot >= 0 && slot <= kLastSlot && slot != ApproachSlot(SANDBAG_POS) && !repeats_first_bag;
    };
    while (!is_usable(wanted)) wanted = DrawNextSlot();
    SANDBAG_POS_NEXT = wanted;
}

int SC_PlayerController::DrawNextSlot() {
    if (iGenerateSandbagCnt == 0) return Random::OneOf(arSandbagPos_FirstStart);
    iHitUnderShortPlay =
        Play().IsChampionship() ? kEarlyHitsInMatch : KeloConfig::NORMAL_MODE_START_EVERY_SANDBAG_POS_AND_PATTERN;
    if (iHit >= iHitUnderShortPlay) return Random::Int(0, SC_Sandbag::SANDBAG_POS_COUNT);
    // The clamp keeps the index within the five lists. A bag on 6 reached from the left gives slot
    // 5, entry 4, and so a next bag on 3, 4 or 6.
    return Random::OneOf(*kEarlySlots[std::clamp(ApproachSlot(SANDBAG_POS), 1, kLastSlot - 1) - 1]);
}

void SC_PlayerController::ShowBeforeSandbag() {
    iBeforeSandbagIndex = std::clamp(iBeforeSandbagIndex, 0, kLastSlot);
    // Slot 0 is free then, as the fighter stands between 1 and 5.
    if (iBeforeSandbagIndex == GetPlayerPosition_Index()) iBeforeSandbagIndex = 0;
    GenerateSandbag(3, iBeforeSandbagIndex, true);
}

void SC_PlayerController::DismissSandbagAndNextPosition() { CurrentBag().SetActive(false); }

void SC_PlayerController::DisableAllSandbags() { Sandbag_AllActiveFalse(); }

// The style is a stored setting, so it may be anything.
SC_Sandbag_Next& SC_PlayerController::CurrentMarker() const {
    return *arNextPositionSandbag[Catalog::IndexOrFirst(KeloConfig::SETTING_NEXT_POSITION_TYPE(), kMarkerStyles)];
}

void SC_PlayerController::ShowNextPositionCurrent() {
    const UI_Controller& ui = Ui();
    const bool in_play =
        ui.iMenu_Current == UI_Controller::MENU_PLAY && ui.iTab_Play == UI_Controller::TAB_PLAY_PLAYING;
    if (in_play && IsMe() && !player->isDie) CurrentMarker().Show(5, SANDBAG_POS_NEXT, iGenerateSandbagCnt);
}

void SC_PlayerController::DismissNextPosition(int /*CALLER*/) {
    // Hides every style, since the setting may have changed after a marker was shown.
    for (SC_Sandbag_Next* marker : arNextPositionSandbag) marker->SetActive(false);
}

void SC_PlayerController::DismissNextPositionOne(int TYPE) {
    arNextPositionSandbag[Catalog::IndexOrFirst(TYPE, kMarkerStyles)]->SetActive(false);
}

/*
 * Turns a constant table of places into the records the game shows, and tests a play against the
 * goal that leads the current place to its next grade. The table alone gives the count, prices and
 * prefab names, so these are there from the start. Names need the texts of the current language,
 * so InitDB_PlaceData builds the records later, and must have run before a grade is tested or a
 * title is asked for. The current place and its grade are read from the player's profile on each
 * call and are not changed here.
 */
#include "game/data/DB_Place.h"

#include <algorithm>

#include "game/data/DB_PlayerGameData.h"
#include "game/data/Goal.h"
#include "game/frame/KeloConfig.h"
#include "game/gameplay/SC_PlayController.h"
#include "game/texts/TD.h"
#include "game/ui/UI_Controller.h"
#include "game/ui/UI_Toast.h"
#include "items/Counts.h"

namespace {

using enum Catalog::PriceType;

constexpr Color kBlue = {0, 0.22f, 1, 1};
constexpr Color kLightBlue = {0, 0.63f, 1, 1};
constexpr Color kYellow = {1, 0.9f, 0, 1};

constexpr Goal Hits(int count) { return {Goal::kHits, count}; }
constexpr Goal ExactHits(int count) { return {Goal::kExactHits, count}; }
constexpr Goal Combo(int count) { return {Goal::kCombo, count}; }
constexpr Goal ExactCombo(int count) { return {Goal::kExactCombo, count}; }

// A place's index is its row in the table. The same index picks its name, its icon and its digit
// in the player's stored collection, so a row that moves would hand its owners another place.
struct Row {
    const char* prefab;
    Color gauge;
    Catalog::Price price;
    // The position is the grade being left: for the first place goals[2] is Hits(20), which leads
    // from grade 2 to grade 3.
    Goal goals[DB_Place::kTopGrade];
};

// clang-format off
constexpr Row kPlaces[] = {
    {"Field_001_Gym", kBlue, {kMoney, 2},
     {Hits(5), Hits(10), Hits(20), Hits(30), Hits(50), Hits(70), Hits(100)}},
    {"Field_002_Sakura", kBlue, {kBestHits, 100},
     {Hits(50), Hits(80), ExactHits(10), Hits(110), Hits(120), Hits(130), Hits(150)}},
    {"Field_003_City_Red", kBlue, {kBestHits, 150},
     {Hits(90), Hits(120), Combo(10), Hits(150), Combo(30), Hits(180), Hits(200)}},
    {"Field_004_City_Night", kYellow, {kBestHits, 200},
     {Hits(160), ExactHits(100), ExactCombo(30), Hits(210), Hits(220), Hits(230), ExactHits(250)}},
    {"Field_005_Bangkok", kBlue, {kBestCombo, 100},
     {Hits(30), Hits(70), Hits(100), Combo(33), Combo(77), ExactHits(200), ExactCombo(111)}},
    {"Field_006_China", kLightBlue, {kDiamonds, 619},
     {Hits(30), Hits(110), Hits(170), Combo(55), Combo(75), ExactHits(234), ExactCombo(50)}},
    {"Field_007_Desert", kBlue, {kDiamonds, 519},
     {Hits(40), Hits(120), Hits(180), Combo(75), Combo(85), ExactHits(222), ExactCombo(77)}},
    {"Field_008_Paris", kBlue, {kDiamonds, 519},
     {Hits(100), Hits(150), Hits(200), Combo(50), Combo(100), ExactHits(444), ExactCombo(88)}},
    {"Field_009_London", kYellow, {kDiamonds, 619},
     {Hits(30), Hits(100), Hits(200), Combo(30), Combo(50), ExactHits(400), ExactCombo(99)}},
    {"Field_010_Japan", kYellow, {kDiamonds, 519},
     {Hits(60), Hits(120), Hits(300), Combo(30), Combo(85), ExactHits(350), ExactCombo(110)}},
    {"Field_011_Hawaii", kBlue, {kDiamonds, 569},
     {Hits(10), Hits(200), Hits(210), Combo(20), Combo(50), ExactHits(130), ExactCombo(130)}},
    {"Field_012_TimesSquare", kYellow, {kDiamonds, 569},
     {Hits(30), Hits(60), Hits(90), Combo(80), Combo(90), ExactHits(309), ExactCombo(109)}},
    {"Field_013_BrooklynBrdige", kYellow, {kDiamonds, 569},
     {Hits(60), Hits(120), Hits(180), Combo(65), Combo(85), ExactHits(234), ExactCombo(222)}},
    {"Field_014_RioDeJaneiro", kYellow, {kDiamonds, 569},
     {Hits(70), Hits(120), Hits(180), Combo(40), Combo(110), ExactHits(410), ExactCombo(99)}},
    {"Field_015_Moscow", kBlue, {kDiamonds, 619},
     {Hits(30), Hits(130), Hits(150), Combo(40), Combo(70), ExactHits(99), ExactCombo(190)}},
};
// clang-format on

DB_Place::PlaceData BuildRecord(int place) {
    // The index is used as it comes, so it must lie from 0 to kCount - 1.
    const Row& row = kPlaces[place];
    DB_Place::PlaceData data = {
        .PLACE_NAME = TD::Ins()->PlaceName(place),
        .PLACE_PREFAB_NAME = row.prefab,
        .PLACE_ICON_SPRITE_NAME = "field_icon_" + Catalog::Serial(place),
        .PLACE_COMBO_GAGUE_COLOR = row.gauge,
    };
    for (int grade = 0; grade < DB_Place::kTopGrade; ++grade) {
        // The goal is flattened into two ints here, and NextGoal puts it together again in the
        // same order.
        data.arUPGRADE_CONDITION[grade] = {row.goals[grade].type, row.goals[grade].count};
        data.arUPGRADE_NAME[grade] = TD::Ins()->PlaceUpgradeName(place, grade);
    }
    return data;
}

// The profile's index starts out as -1, so it goes through IndexOrFirst before it serves as a
// subscript. The records must exist by then, and the reference lasts only until InitDB_PlaceData
// builds them anew.
const DB_Place::PlaceData& CurrentPlace() {
    return DB_Place::arPlaceData[Catalog::IndexOrFirst(DB_PlayerGameData::Ins()->CURRENT_PLACE_INDEX,
                                                       DB_Place::kCount)];
}

// A place that is only being previewed counts as grade 0.
int CurrentGrade() { return std::max(0, DB_PlayerGameData::Ins()->CURRENT_PLACE_UPGRADE); }

// Call this only below the top grade: the goals have subscripts 0 to 6, and grade 7 would read
// past them. Both callers return before that.
Goal NextGoal() {
    const auto [type, count] = CurrentPlace().arUPGRADE_CONDITION[CurrentGrade()];
    return {type, count};
}

// Practice and newbie plays earn nothing. Neither does anything before CURRENT_PLAY_COUNT has left
// 0, where it starts on each run of the game.
bool CanEarnGrades() {
    DB_PlayerGameData& profile = *DB_PlayerGameData::Ins();
    return !SC_PlayController::Ins()->IsPractice() && !profile.IsNewbie() && profile.CURRENT_PLAY_COUNT != 0;
}

// Takes the grade being reached, not the one held.
void AnnounceGrade(int grade) {
    const TD& td = *TD::Ins();
    const std::string text = "(" + td.PLACE_FAMOUSNESS + " " + td.GRADE + " " + std::to_string(grade) + ") " +
                             CurrentPlace().PLACE_NAME + " " + td.PLACE_FAMOUS_INCREASED + "!";
    UI_Controller::Ins()->UI_TOAST->ShowToast(UI_Toast::TOAST_POSITION_TOP, text, false);
}

}  // namespace

// Because of constinit, this and arPrice have their values before any code runs, so static
// initialisers elsewhere can read them in whatever order they come.
constinit const int DB_Place::kCount = std::ssize(kPlaces);
static_assert(std::size(kPlaces) == items::kPlaces, "a row for each file of content/art/places");
constinit const Catalog::PriceTable DB_Place::arPrice = Catalog::Prices(kPlaces, {kDiamonds, 469});

// Reads the table directly, without a range check.
std::string DB_Place::PrefabName(int place) { return kPlaces[place].prefab; }

void DB_Place::InitDB_Place() {
    TOTAL_KIND_PLACE = Catalog::BuildSeason(kCount, arPlacePriceExceptGacha, listIndex_Place, listIndex_Place_Gacha);
}

void DB_Place::InitDB_PlaceData() {
    // A second call, as after a change of language, must replace the records: appending would
    // leave the old names at the indexes in use.
    arPlaceData.clear();
    for (int place = 0; place < kCount; ++place) arPlaceData.push_back(BuildRecord(place));
}

// At grade 2 the first place is tested against Hits(20), and success announces grade 3. The held
// grade stays as it was, so a later call that meets the same goal announces it again and returns
// true again. The caller has to remember the first success.
bool DB_Place::CheckPlaceUpgrade(int hit, int combo, int coin_this_stage, int playing_time_sec, bool is_die_state) {
    if (!CanEarnGrades()) return false;

    // The fields for the last test are written from here on, so a play that cannot earn grades
    // leaves them alone. At the top grade the condition fields also keep their earlier values.
    iBeforeCheckPlaceIndex = DB_PlayerGameData::Ins()->CURRENT_PLACE_INDEX;
    iPlaceUpgradeLimit = kTopGrade;
    currentPlaceUpgrade = CurrentGrade();
    if (currentPlaceUpgrade >= iPlaceUpgradeLimit) return false;

    const Goal goal = NextGoal();
    condition_type = goal.type;
    condition_count = goal.count;
    if (!goal.IsMetBy({hit, combo, coin_this_stage, playing_time_sec, is_die_state})) return false;

    AnnounceGrade(currentPlaceUpgrade + 1);
    return true;
}

std::string DB_Place::GetPlaceUpgradeTitle() { return CurrentPlace().PLACE_NAME; }

std::string DB_Place::GetPlaceUpgradeCondition() {
    const TD& td = *TD::Ins();
    const int grade = CurrentGrade();
    const std::string progress = std::to_string(grade) + " / " + std::to_string(kTopGrade);
    // The top grade has no next goal and no next reward, so this return must come before both
    // lookups below.
    if (grade >= kTopGrade) return td.PLACE_FAMOUS_GRADE_MAX + "\n" + progress;

    // Like the goals, rewards are indexed by the grade being left: at grade 2 the progress reads
    // "2 / 7" and the reward is entry 2.
    const std::string reward = std::to_string(KeloConfig::FAMOUS_UPGRADE_REWARD[grade]) + " " + td.COIN;
    return td.PLACE_FAMOUS_GRADE + " : " + progress + "\n" +                       //
           td.PLACE_FAMOUS_GRADE_NEXT_TARGET + " : " + NextGoal().Text() + "\n" +  //
           "[ffff55]" + td.REWARD + " : " + reward + "[ffffff]";
}

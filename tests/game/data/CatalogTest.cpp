/*
 * Holds the catalogs of fighters, bags, hits, places and auras against the baked pictures and
 * sounds, the folders of source art and the gift box pools. It also checks what the lookups return
 * for unknown indexes, how records react to language and screen ratio, where props fall at a
 * death, when a place gains a grade, and which assault waves are made. Most tests bring up the
 * game first and then call the catalogs directly. The place tests set the profile's current place
 * and grade, because the upgrade check takes only the results of a play as arguments.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "game/data/DB_Aura.h"
#include "game/data/DB_Character.h"
#include "game/data/DB_Hit.h"
#include "game/data/DB_Pattern.h"
#include "game/data/DB_Place.h"
#include "game/data/DB_PlayerGameData.h"
#include "game/data/DB_Sandbag.h"
#include "game/frame/KeloGlobal.h"
#include "game/gameplay/SC_PlayController.h"
#include "game/texts/TD.h"
#include "platform/Assets.h"
#include "platform/Audio.h"
#include "platform/Templates.h"
#include "support/Game.h"

namespace {

using testing::ElementsAre;

DB_PlayerGameData& Profile() { return *DB_PlayerGameData::Ins(); }

// Puts the player at a place and grade without going through the shop. The play count is set to 1
// because no grade is earned while it is 0.
void StandAt(int place, int grade) {
    Profile().CURRENT_PLAY_COUNT = 1;
    Profile().CURRENT_PLACE_INDEX = place;
    Profile().CURRENT_PLACE_UPGRADE = grade;
}

// The string literals of a header, so that a constant added later is checked too.
std::vector<std::string> LiteralsOf(const std::string& header) {
    std::ifstream in(BRAKKO_SOURCE_DIR "/src/" + header);
    std::vector<std::string> literals;
    // The first read skips to an opening quote and the second takes the text up to the closing
    // one. A header with #include "a.h" and a constant "Hit" gives a.h and Hit. This relies on
    // quotes coming in pairs throughout the header, comments included.
    for (std::string text; std::getline(in, text, '"') && std::getline(in, text, '"');) literals.push_back(text);
    return literals;
}

TEST(Catalogs, EveryNamedSoundAndTrackIsBaked) {
    const Game game;
    for (const auto& [manager, folder] : {std::pair{"KeloManagerSound", "Sound/"}, {"KeloManagerBGM", "BGM/"}}) {
        std::vector<std::string> names = LiteralsOf(std::string("game/frame/") + manager + ".h");
        // The header's own includes and the folder prefix are literals too, but they name no
        // sound.
        std::erase_if(names, [&](const std::string& name) { return name.ends_with(".h") || name == folder; });
        // A header that could not be opened would give no names, and the loop below would then
        // pass without checking anything.
        EXPECT_FALSE(names.empty()) << manager;
        for (const std::string& name : names) EXPECT_TRUE(Audio::Load(folder + name)) << name;
    }
}

// The fixture fails the test for whatever cannot be loaded.
TEST(Catalogs, EveryItemHasItsPicturesAndSounds) {
    Game game = AtMainMenu();
    std::set<std::string> sounds;
    Node& props = Scene::Root().Child("props");
    for (int index = 0; index < DB_Character::TOTAL_KIND_CHARACTER; ++index) {
        // Run for every fighter, although few drop anything: the child count after the loop must
        // be exactly 3.
        DB_Character::GenerateDiePrefab(index, UNIT::SIDE::LEFT, Scene::Root().Child("fighter"), props, 0);
        const auto fighter = DB_Character::GetCharacterData(index);
        const SpriteLibrary* library = Assets::LoadLibrary(fighter.CHRACTER_ANIM_NAME);
        ASSERT_TRUE(library);
        // Attack clips are numbered, so looking up the highest number catches a row that promises
        // more attacks than its art has.
        EXPECT_TRUE(library->FindClip("Attack_" + std::to_string(fighter.MAX_ATTACK_KIND))) << index;
        EXPECT_TRUE(library->FindClip("Stand") && library->FindClip("Stand_Shadow") && library->FindClip("Stand_Dash"))
            << index;
        EXPECT_TRUE(Assets::FindSprite("character_icon_" + Catalog::Serial(index)));
        sounds.insert(
            {fighter.SOUND_HIT, fighter.SOUND_MOVE, fighter.SOUND_DIE, fighter.SOUND_COIN, fighter.SOUND_SELECT});
    }
    EXPECT_EQ(props.ChildCount(), 3) << "the shoes and the school bag that fall at a death";
    for (const auto& bag : DB_Sandbag::listSandbagData) {
        EXPECT_TRUE(Assets::LoadLibrary(bag.SANDBAG_ANIM_NAME));
        sounds.insert(bag.SOUND_HIT.begin(), bag.SOUND_HIT.end());
        sounds.insert(bag.SOUND_SELECT);
    }
    for (int index = 0; index < DB_Hit::TOTAL_KIND_HIT; ++index) sounds.insert(DB_Hit::GetHitData(index).SOUND_HIT);
    for (const auto& place : DB_Place::arPlaceData) {
        EXPECT_TRUE(Templates::Has("Prefab/Field_Prefab/" + place.PLACE_PREFAB_NAME)) << place.PLACE_NAME;
        EXPECT_TRUE(Assets::FindSprite(place.PLACE_ICON_SPRITE_NAME));
    }
    // The first aura is skipped, since its template name is no more than the folder, as the test
    // of unknown indexes shows.
    for (const int id : std::span(DB_Aura::arAuraIndex).subspan(1)) {
        EXPECT_TRUE(Templates::Has(DB_Aura::getAuraData(id).SPRITE_PARTICLE_PREFAB_NAME)) << id;
    }
    sounds.erase("");
    // The set merges repeats, so this counts distinct sounds over fighters, bags and hits. A row
    // that reuses a sound leaves it unchanged, while a row with a new sound requires a new figure
    // here.
    EXPECT_EQ(sounds.size(), 17u);
    for (const std::string& sound : sounds) EXPECT_TRUE(Audio::Load("Sound/" + sound));
}

TEST(Catalogs, TheGiftBoxHoldsAllButFirstSecretAndAttendanceItems) {
    Game game = AtMainMenu();
    // Rebuilds the expected pool from the price table and compares it with the pool under key 0.
    // Both must be in ascending order of item, as vectors compare position by position.
    const auto check = [](int count, const auto& prices, const auto& pools, const auto& commands) {
        std::vector<int> expected;
        // Starts at 1 because the first item is never drawn.
        for (int item = 1; item < count; ++item) {
            const auto [type, value] = prices[item];
            if (type != Catalog::kCommand && type != Catalog::kAttendance) expected.push_back(item);
            // For a command item the price value is an index into the command list, so it must lie
            // below that list's size. For other price types the value is not an index and is not
            // checked.
            EXPECT_TRUE(type != Catalog::kCommand || value < std::ssize(commands)) << item;
        }
        EXPECT_EQ(pools.at(0), expected);
    };
    check(DB_Character::kCount, DB_Character::arPrice, DB_Character::listIndex_Character_Gacha,
          DB_Character::listCommandData);
    check(DB_Sandbag::kCount, DB_Sandbag::arPrice, DB_Sandbag::listIndex_Sandbag_Gacha, DB_Sandbag::listCommandData);
    check(DB_Hit::kCount, DB_Hit::arPrice, DB_Hit::listIndex_Hit_Gacha, DB_Hit::listCommandData);
    check(DB_Place::kCount, DB_Place::arPrice, DB_Place::listIndex_Place_Gacha, DB_Place::listCommandData);
}

// The bake counts the names of a kind by its sources of art, and the game counts the catalog's rows.
TEST(Catalogs, HaveARowForEachSourceOfArt) {
    const auto sources = [](const std::string& folder) {
        const auto files = std::filesystem::directory_iterator(BRAKKO_SOURCE_DIR "/content/art/" + folder);
        // Only files ending in .art directly inside the folder count; subfolders are not entered.
        return std::ranges::count_if(files, [](const auto& file) { return file.path().extension() == ".art"; });
    };
    EXPECT_EQ(sources("fighters"), DB_Character::kCount);
    EXPECT_EQ(sources("bags"), DB_Sandbag::kCount);
    EXPECT_EQ(sources("hits"), DB_Hit::kCount);
    EXPECT_EQ(sources("places"), DB_Place::kCount);
}

TEST(Catalogs, AnUnknownIndexGivesTheFirstItem) {
    // Bag 1 is both owned and chosen, so loading has no reason to change it. The stored choice of
    // 0 at the end is therefore the work of the lookups with unknown bags.
    Game game = AtMainMenu({.profile = {{"COLLECTION_SANDBAG_01", "11"}, {"CURRENT_SANDBAG_INDEX", 1}}});
    const TD& td = *TD::Ins();
    // A hit's name is kept for every key of the texts, even past the catalog.
    const int past_every_kind = std::max({DB_Character::kCount, DB_Sandbag::kCount, TD::kHitNames});
    for (const int index : {-1, past_every_kind, INT32_MAX}) {
        EXPECT_EQ(DB_Character::GetCharacterData(index).CHARACTER_NAME, td.NAME_CHARACTER_001);
        EXPECT_EQ(DB_Character::GetCharacterOrderIndex(index), 0);
        EXPECT_EQ(DB_Sandbag::GetSandbagData(index).SANDBAG_NAME, td.NAME_SANDBAG_001);
        EXPECT_EQ(DB_Hit::GetHitData(index).HIT_NAME, td.NAME_HIT_001);
        // The record is the first hit's, but it keeps the index that was asked for, even -1.
        EXPECT_EQ(DB_Hit::GetHitData(index).hit_index, index);
        EXPECT_EQ(DB_Aura::getAuraData(index).SPRITE_PARTICLE_PREFAB_NAME, "SpriteParticle_Effect/");
    }
    EXPECT_EQ(DB_Sandbag::GetSandbagOrderIndex(DB_Sandbag::kCount), 0);
    EXPECT_EQ(game.ProfileInt("CURRENT_SANDBAG_INDEX"), 0);
}

TEST(Catalogs, RecordsFollowTheLanguageAndTheScreen) {
    Game game = AtMainMenu();
    const std::string english = DB_Place::GetPlaceUpgradeTitle();
    TD::Ins()->ResetLanguage(TD::KOR, false);
    game.Frames(2);
    EXPECT_NE(DB_Place::GetPlaceUpgradeTitle(), english);
    // Indexes count from 0 and text names from 1: place 14 is NAME_PLACE_015, and its grade name 6
    // is UPGRADE_07.
    EXPECT_EQ(DB_Place::arPlaceData.at(14).arUPGRADE_NAME[6], TD::Ins()->NAME_PLACE_015_UPGRADE_07);
    EXPECT_EQ(DB_Sandbag::GetSandbagData(41).SANDBAG_NAME, TD::Ins()->NAME_SANDBAG_042);
    // The change of language must replace the rows; appending them would make the list longer than
    // the catalog.
    EXPECT_EQ(std::ssize(DB_Sandbag::listSandbagData), DB_Sandbag::kCount);

    // Measures that only the art writes down.
    EXPECT_EQ(DB_Sandbag::GetSandbagData(1).posY, 15);
    // No frame passes between this and the lookups, so the ratio is applied when a record is asked
    // for. At ratio 2, an x of 49.47 comes back as 98.94.
    KeloGlobal::fRatioToStandard = 2;
    EXPECT_THAT(DB_Character::GetCharacterData(0).arHitPos[0], ElementsAre(59, 31.6f));
    EXPECT_THAT(DB_Character::GetCharacterData(29).arHitPos[2], ElementsAre(2 * 49.47f, 2 * -1.3f));
}

TEST(Catalogs, AFighterDropsItsPropOnTheSideItFaces) {
    Game game = AtMainMenu();
    Node& fighter = Scene::Root().Child("fighter");
    Node& holder = Scene::Root().Child("effects");
    fighter.position.x = 44;
    // The holder stands away from the origin so that local and world positions differ, and a prop
    // placed in the wrong space fails the checks.
    holder.position = {5, 5, 0};

    DB_Character::GenerateDiePrefab(5, UNIT::SIDE::LEFT, fighter, holder, 0);
    DB_Character::GenerateDiePrefab(10, UNIT::SIDE::LEFT, fighter, holder, 0);
    DB_Character::GenerateDiePrefab(9, UNIT::SIDE::RIGHT, fighter, holder, 0);
    // One of the three fighters drops nothing. With the fighter at 44, the left-hand prop lands 48
    // lower at -4, and the right-hand one 43 higher at 87 and mirrored.
    ASSERT_EQ(holder.ChildCount(), 2);
    for (const auto& [child, x, y, mirror] : {std::array{0, -4, 9, 1}, {1, 87, 10, -1}}) {
        const Node& prop = holder.ChildAt(child);
        EXPECT_NEAR(prop.WorldPosition().x, x, 0.01);
        EXPECT_NEAR(prop.WorldPosition().y, y, 0.01);
        EXPECT_EQ(prop.scale.x, mirror);
    }
}

TEST(PlaceGrades, AreEarnedByTheGoalOfTheCurrentGrade) {
    struct Case {
        int place, grade, hits, combo;
        bool over, earned;
    };
    // Place 0 is won during play on reaching 5 hits, and grade -1 counts like grade 0. Place 1 at
    // grade 2 wants exactly 10 hits when the play is over: 10 in mid-play and 11 at the end both
    // fail. Place 2 wants a combo of 10, so 500 hits with a combo of 9 fail. Place 3 wants a combo
    // of exactly 30 at the end. At grade 7 nothing more can be earned.
    constexpr Case kCases[] = {
        {0, 0, 4, 99, false, false},   {0, 0, 5, 0, false, true},   {0, -1, 5, 0, false, true},
        {0, 7, 999, 999, true, false}, {1, 2, 10, 0, false, false}, {1, 2, 10, 0, true, true},
        {1, 2, 11, 0, true, false},    {2, 2, 500, 9, true, false}, {2, 2, 0, 10, false, true},
        {3, 2, 0, 30, false, false},   {3, 2, 0, 30, true, true},   {3, 2, 0, 31, true, false},
    };
    Game game = AtMainMenu();
    for (const Case& play : kCases) {
        // Place and grade are set anew for each row, so no row depends on what an earlier one
        // earned. The row's index labels a failure.
        StandAt(play.place, play.grade);
        EXPECT_EQ(DB_Place::CheckPlaceUpgrade(play.hits, play.combo, 0, 0, play.over), play.earned) << &play - kCases;
    }
}

TEST(PlaceGrades, AreNotEarnedInPracticeOrByNewbies) {
    Game game = AtMainMenu();
    StandAt(0, 0);
    // With 100 hits the goal of 5 is far exceeded, so a refusal can only come from the condition
    // being tried.
    const auto earned = [] { return DB_Place::CheckPlaceUpgrade(100, 0, 0, 0, false); };
    SC_PlayController& play = *SC_PlayController::Ins();
    for (const auto& [value, refusing] : {std::pair{&play.PLAY_MODE, 100},
                                          {&play.PLAY_MODE_NEWBIE_NEED_HIT_CODE, 4},
                                          {&Profile().CURRENT_PLAY_COUNT, 0}}) {
        // Each value is changed alone and put back afterwards. The success after the loop confirms
        // that these values, and not the place or the hits, caused the refusals.
        const int before = std::exchange(*value, refusing);
        EXPECT_FALSE(earned()) << refusing;
        *value = before;
    }
    EXPECT_TRUE(earned());
    Profile().SetNEWBIE_CURRENT_STAGE(2);
    EXPECT_FALSE(earned());
}

TEST(PlaceGrades, AreDescribedAndAnnounced) {
    Game game = AtMainMenu();
    const TD& td = *TD::Ins();
    StandAt(0, 2);
    EXPECT_EQ(DB_Place::GetPlaceUpgradeCondition(),
              "Fame Grade : 2 / 7\nGrade Up Clear Goal : 20 Hits (More)\n[ffff55]" + td.REWARD + " : 70 " + td.COIN +
                  "[ffffff]");
    StandAt(0, 7);
    EXPECT_EQ(DB_Place::GetPlaceUpgradeCondition(), td.PLACE_FAMOUS_GRADE_MAX + "\n7 / 7");

    StandAt(0, -1);
    EXPECT_THAT(DB_Place::GetPlaceUpgradeCondition(),
                testing::StartsWith("Fame Grade : 0 / 7\nGrade Up Clear Goal : 5 "));
    // Five hits meet the goal of grade -1, which is described as 0, so the announcement names
    // grade 1. It needs a couple of frames to appear.
    DB_Place::CheckPlaceUpgrade(5, 0, 0, 0, false);
    game.Frames(2);
    EXPECT_TRUE(game.Shows("(Fame Grade 1) " + td.NAME_PLACE_001 + " Fame Increase!"));
}

TEST(AssaultWaves, UseBothSidesAndEveryScaledDelay) {
    EXPECT_TRUE(DB_Pattern::GetAssultModePattern(-1).empty());
    // Must be set before the pattern is made, as the delays come out already scaled.
    DB_Pattern::fGlobalSpeedRate = 0.8f;
    std::set<int> sides;
    std::set<float> delays;
    // A long pattern of 1000 gives every side and delay the chance to occur. The sets keep the
    // distinct values in order, so their first and last elements are the shortest and longest
    // delay.
    for (const auto& [delay, side] : DB_Pattern::GetAssultModePattern(1000)) {
        sides.insert(side);
        delays.insert(delay);
    }
    EXPECT_THAT(sides, ElementsAre(1, 2));
    ASSERT_EQ(delays.size(), 14u);
    EXPECT_FLOAT_EQ(*delays.begin(), 0.08f);
    EXPECT_FLOAT_EQ(*delays.rbegin(), 0.9f);
}

}  // namespace

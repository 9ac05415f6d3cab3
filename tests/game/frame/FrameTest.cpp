/*
 * Checks the stored settings, the account hash and the draws seeded by it, the screen size, the
 * clocks, the camera filters and the release of textures. A test usually brings up a Game, acts on
 * a singleton and lets frames or time pass before it reads the preferences, the scene or the
 * requests made to the device. The seeded draws join two parts: the hash gives the seed, and a
 * count in the profile gives the position in the sequence.
 */
#include "game/data/DB_PlayerGameData.h"
#include "game/frame/GControl.h"
#include "game/frame/KeloCameraController.h"
#include "game/frame/KeloConfig.h"
#include "game/frame/KeloGlobal.h"
#include "game/frame/KeloManagerMemory.h"
#include "game/frame/Kelo_FPS_Checker.h"
#include "platform/Assets.h"
#include "platform/Audio.h"
#include "platform/Random.h"
#include "platform/Widgets.h"
#include "support/Game.h"

namespace {

// Counts the filters of one type wherever they hang below the scene root, so the tests need not
// know which node carries them.
template <class Filter>
size_t FilterCount() {
    return Scene::Root().GetAllInChildren<Filter>().size();
}

TEST(StoredSettings, AFreshDeviceStoresAllTen) {
    Game game;
    game.Boot();
    for (const char* key : {"SETTING_BGM_ON", "SETTING_SOUND_ON", "SETTING_VIBRATION_ON", "SETTING_COMBO_GAUGE_ON",
                            "SETTING_NEXT_POSITION_ON", "SETTING_NOTIFICATION_ON", "SETTING_CHAMPS_OPPONENT_SHOW"}) {
        // The fallback is the opposite of what is expected, so a key that was never stored fails
        // instead of passing by its default.
        EXPECT_TRUE(Prefs::GetBool(key, false)) << key;
    }
    EXPECT_FALSE(Prefs::GetBool("SETTING_CONTROLLER_SWAP", true));
    EXPECT_EQ(Prefs::GetInt("SETTING_VIBRATION_POWER"), 2);
    EXPECT_EQ(Prefs::GetInt("SETTING_NEXT_POSITION_TYPE"), 1);
}

TEST(StoredSettings, LoadWithinTheirRanges) {
    Game game({.prefs = {{"SETTING_VIBRATION_POWER", 9}, {"SETTING_SOUND_ON", false}, {"SETTING_BGM_ON", false}}});
    game.Frames(1);
    EXPECT_EQ(KeloConfig::SETTING_VIBRATION_POWER(), 1);
    EXPECT_EQ(Audio::UiVolume(), 0);
    EXPECT_THAT(game.EventNames("music"), testing::IsEmpty());

    // 0 and 5 are the ends of the range. Values just outside it, -1 and 6, both load as 1, the
    // value of a fresh device, and are not moved to the nearest end.
    for (const auto& [stored, loaded] : {std::pair{-1, 1}, {0, 0}, {5, 5}, {6, 1}}) {
        Prefs::SetInt("SETTING_NEXT_POSITION_TYPE", stored);
        KeloConfig::Init();
        EXPECT_EQ(KeloConfig::SETTING_NEXT_POSITION_TYPE(), loaded) << stored;
    }
}

TEST(AccountHash, StartsFromTheLengthInUtf16) {
    constexpr uint32_t kPrime = 16777619;
    // The hash starts from the number of UTF-16 units in place of the usual FNV offset, so an
    // empty text gives 0. Each unit is then xored in and the result multiplied by the prime,
    // wrapping at 32 bits.
    EXPECT_EQ(KeloGlobal::GetFNV1aHashCode(""), 0);
    EXPECT_EQ(KeloGlobal::GetFNV1aHashCode("abc"), 721197021);
    EXPECT_EQ(KeloGlobal::GetFNV1aHashCode("가"), static_cast<int>((1u ^ 0xAC00) * kPrime));
    // This character takes two units, D83E and DD4A, so the hash starts from 2 and runs two
    // rounds. Counting code points would start from 1, counting UTF-8 bytes from 4.
    EXPECT_EQ(KeloGlobal::GetFNV1aHashCode("🥊"), static_cast<int>((((2u ^ 0xD83E) * kPrime) ^ 0xDD4A) * kPrime));
}

TEST(SeededDraw, FollowsTheAccountsSequenceWhateverElseIsDrawn) {
    Game game = AtMainMenu();
    RandomGenerator sequence(static_cast<uint32_t>(KeloGlobal::GetFNV1aHashCode("player-1_P")));
    for (int draw = 0; draw < 20; ++draw) {
        // A draw from the common generator comes before each seeded one; if both shared their
        // state, the two sequences would part here.
        Random::Int(0, 100);
        ASSERT_EQ(KeloGlobal::Ins()->RandomSeed(10, 100000), sequence.Int(10, 100000)) << draw;
    }
    EXPECT_EQ(game.ProfileInt("GACHA_RANDOM_USING_COUNT"), 20);
}

TEST(SeededDraw, StartsOverAfterTheLastCountOrAnImpossibleOne) {
    Game game = AtMainMenu();
    DB_PlayerGameData& profile = *DB_PlayerGameData::Ins();
    const int first = KeloGlobal::Ins()->RandomSeed(10, 100000);

    // 99999 is the last count. Its draw still comes from the far end of the sequence, hence
    // differs from the first, and the count then wraps to 0.
    profile.SetGACHA_RANDOM_USING_COUNT(99999);
    EXPECT_NE(KeloGlobal::Ins()->RandomSeed(10, 100000), first);
    EXPECT_EQ(profile.GACHA_RANDOM_USING_COUNT(), 0);

    // Counts outside 0 to 99999 are taken as 0: the draw is the first of the sequence again and
    // leaves the count at 1.
    for (const int count : {-7, 100000, INT32_MAX}) {
        profile.SetGACHA_RANDOM_USING_COUNT(count);
        EXPECT_EQ(KeloGlobal::Ins()->RandomSeed(10, 100000), first) << count;
        EXPECT_EQ(profile.GACHA_RANDOM_USING_COUNT(), 1) << count;
    }
}

TEST(ScreenFit, FollowsAChangeOfSizeWithinThreeSeconds) {
    Game game;
    game.Frames(1);
    // A width of 963 is asked for as 962, while the other widths and all the heights go through
    // unchanged.
    for (const auto& [width, height, asked] : {std::array{1024, 768, 1024}, {2340, 1080, 2340}, {963, 480, 962}}) {
        Application::Device().screen_width = width;
        Application::Device().screen_height = height;
        KeloGlobal::Ins()->InitResolution();
        EXPECT_EQ(Application::Requests().width, asked);
        EXPECT_EQ(Application::Requests().height, height);
    }
    // InitResolution is not called this time, so the change has to be noticed by the running game,
    // and the wait reaches just past the three seconds it may take.
    Application::Device().screen_width = 1280;
    Application::Device().screen_height = 720;
    game.Wait(3.1);
    EXPECT_EQ(Application::Requests().height, 720);
    EXPECT_EQ(KeloGlobal::fRatioToStandard, 1);
}

TEST(Clocks, ATimedSpeedChangeEndsInRealTime) {
    Game game;
    game.Frames(1);
    GControl::Ins()->SetGameSpeedDuration(0.25f, 1);
    game.Wait(0.9);
    EXPECT_FLOAT_EQ(GControl::deltaTime(), GControl::deltaTime_UI() / 4);
    // Now 1.1 real seconds have passed. Were the duration counted in slowed time, one second at a
    // quarter of the speed would last four, and the slow motion would still be on.
    game.Wait(0.2);
    EXPECT_FLOAT_EQ(GControl::deltaTime(), GControl::deltaTime_UI());
}

TEST(Clocks, TheFrameCounterReportsEverySecond) {
    Game game;
    game.Frames(1);
    Node& node = Scene::Root().Child("counter");
    auto& label = node.Add<LabelWidget>();
    node.Add<Kelo_FPS_Checker>().Label_FPS = label;
    game.Wait(2.5);
    // The frame that completes a second can fall on either side of it, so both counts pass.
    EXPECT_THAT(label.Text(), testing::AnyOf("[ FPS ] -> 59", "[ FPS ] -> 60"));
}

TEST(CameraEffects, WeatherGoesByPlaceAndGrade) {
    Game game = AtMainMenu();
    KeloCameraController& camera = *KeloCameraController::Ins();

    camera.InitMapCameraFilter(8, false);
    EXPECT_EQ(FilterCount<RainFilter>(), 1u);
    // After this, a call with false brings no weather back, but one with true does, which is why
    // the loop below passes true.
    camera.DestroyCameraFilterObject();
    camera.InitMapCameraFilter(8, false);
    EXPECT_EQ(FilterCount<WeatherFilter>(), 0u) << "weather that was too slow stays off";
    camera.InitMapCameraFilter(8, true);

    // Snow needs grade 1 or more. Each call replaces the filters of the one before, so two snowy
    // grades in a row still count one filter, and the rain of place 8 is gone.
    for (const auto& [grade, snow] : {std::pair{-1, 0u}, {0, 0u}, {1, 1u}, {7, 1u}}) {
        DB_PlayerGameData::Ins()->SaveAvailable_Place(14, grade);
        camera.InitMapCameraFilter(14, true);
        EXPECT_EQ(FilterCount<SnowFilter>(), snow) << grade;
        EXPECT_EQ(FilterCount<RainFilter>(), 0u);
    }
}

TEST(CameraEffects, EachGiftEffectGoesAfterItsOwnTime) {
    Game game = AtMainMenu();
    KeloCameraController& camera = *KeloCameraController::Ins();
    EXPECT_EQ(FilterCount<OldTvFilter>(), 0u);

    camera.ShowCameraFilter_GiftBoxOpening();
    camera.ShowCameraFilter_NewGift();
    camera.ShowCameraFilter_NewGift();
    camera.DestroyCameraFilter_NewGift();
    game.Wait(1.5);
    EXPECT_EQ(FilterCount<FlashFilter>(), 2u);
    EXPECT_EQ(FilterCount<QuakeFilter>(), 1u);
    // The flashes end between 1.5 and 1.7 seconds and leave one filter, which is gone by 5.2
    // seconds: each effect keeps its own time.
    game.Wait(0.2);
    EXPECT_EQ(FilterCount<CameraFilter>(), 1u);
    game.Wait(3.5);
    EXPECT_EQ(FilterCount<CameraFilter>(), 0u);
}

TEST(Memory, ReleasesTexturesByNameAndAllOfThemOnce) {
    Game game = AtMainMenu();
    const TempFolder shots;
    game.Shot(shots.Path() / "menu.png");
    std::vector<std::string> loaded = Assets::LoadedTextures();
    // One texture is released by name below, and at least one must be left for the release of all.
    ASSERT_GT(loaded.size(), 1u);

    KeloManagerMemory& memory = *KeloManagerMemory::ins();
    // Textures are named by file name without the folder, and a name that matches none is passed
    // over.
    memory.unloadTextures({"NULL", std::filesystem::path(loaded.back()).filename()});
    loaded.pop_back();
    EXPECT_EQ(Assets::LoadedTextures(), loaded);

    memory.isMemoryAllRelease = true;
    // The flag is a request that the running manager picks up within about three seconds and
    // clears once it is served.
    game.Wait(3.1);
    EXPECT_THAT(Assets::LoadedTextures(), testing::IsEmpty());
    EXPECT_FALSE(memory.isMemoryAllRelease);
}

}  // namespace

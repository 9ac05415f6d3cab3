/*
 * Checks which sounds and tracks are started, how often and when, as the settings, the delays and
 * the play modes change. The tests call the managers directly and read the names of the started
 * clips from the game's event record. Reading empties that record, so each expectation covers only
 * what came since the one before. Where it matters how long a track goes on, EndlessAudio takes
 * the place of the device and keeps the set of playing voices.
 */
#include <set>

#include "game/data/DB_BGM.h"
#include "game/frame/KeloConfig.h"
#include "game/frame/KeloManagerBGM.h"
#include "game/frame/KeloManagerMemory.h"
#include "game/frame/KeloManagerSound.h"
#include "game/gameplay/SC_PlayController.h"
#include "platform/Assets.h"
#include "support/Game.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kTick = KeloManagerSound::SOUND_COIN_GAIN;

// Counts everything since the record was last read, so sounds started at once by the call before
// the wait are included.
size_t SoundsWithin(Game& game, double seconds) {
    game.Wait(seconds);
    return game.EventNames("sound").size();
}

// A device on which everything plays until it is stopped.
class EndlessAudio : public AudioDevice {
public:
    // The number goes up before it is used, so the first voice is 1001 and no voice is given
    // twice.
    Voice Play(const std::filesystem::path&, float, bool) override { return *playing.insert(++last_).first; }
    void Stop(Voice voice) override { playing.erase(voice); }
    bool IsPlaying(Voice voice) override { return playing.contains(voice); }

    // Only Stop takes a voice out, so the size tells how many tracks sound at the same moment.
    std::set<Voice> playing;

private:
    Voice last_ = 1000;
};

TEST(Sound, TheSettingCountsWhenASoundIsAskedFor) {
    Game game = AtMainMenu();
    KeloManagerSound& sound = *KeloManagerSound::Ins();
    sound.PlaySound(kTick, -1, 1);
    // This sound is asked for while the setting is on and merely starts later, so it plays
    // although the sound is off by then. The next one is asked for too late and stays silent even
    // without a delay.
    sound.PlaySound("coin0", 0.5f, 1);
    KeloConfig::SetSETTING_SOUND_ON(false);
    sound.PlaySound("coin1", 0, 1);
    EXPECT_THAT(game.EventNames("sound"), ElementsAre(kTick));
    game.Wait(0.6);
    EXPECT_THAT(game.EventNames("sound"), ElementsAre("coin0"));
}

TEST(Sound, PatternsPlayAsOftenAsTheyShould) {
    Game game = AtMainMenu();
    KeloManagerSound& sound = *KeloManagerSound::Ins();

    sound.PlaySound_CoinGettingSound(kTick, 250);
    EXPECT_EQ(SoundsWithin(game, 5.1), 100u);
    sound.PlaySoundLoop(kTick, 0, 0.5f, 2, 1);
    // The loop keeps quiet for its delay of half a second, and then three sounds come in all.
    EXPECT_EQ(SoundsWithin(game, 0.4), 0u);
    EXPECT_EQ(SoundsWithin(game, 3), 3u);
    sound.StartRoutine(sound.PlaySoundCount(kTick, 0.1f, 7, 0.5f));
    EXPECT_EQ(SoundsWithin(game, 0.7), 7u);

    // The number of sounds goes by steps of the amount: up to 100, and below 0 too, it is 3, and
    // 101 already gives 6. Both calls below follow the same steps, so the record holds twice the
    // number.
    for (const auto& [amount, sounds, seconds] :
         {std::tuple{-5, 3u, 0.2}, {100, 3u, 0.2}, {101, 6u, 0.3}, {500000, 100u, 2.0}, {500001, 120u, 2.5}}) {
        sound.PlaySoundGoldDrop(amount, 0);
        sound.PlaySound_RandomMuliple(kTick, amount, 0);
        EXPECT_EQ(SoundsWithin(game, seconds + 0.05), 2 * sounds) << amount;
    }
}

TEST(Sound, AMissingClipIsLookedForOnceUntilItIsUnloaded) {
    Game game = AtMainMenu();
    int lookups = 0;
    // Adds 1 for a lookup of this one name and 0 for any other missing asset.
    Assets::OnMissing([&](std::string_view, std::string_view name) { lookups += name.ends_with("no_such_sound"); });
    KeloManagerSound& sound = *KeloManagerSound::Ins();
    sound.PlaySound("no_such_sound");
    sound.PlaySound("no_such_sound");
    EXPECT_EQ(lookups, 1);
    // The failed lookup is remembered like a loaded clip, so unloading has to forget it before the
    // name is searched for again.
    sound.unloadSoundAll();
    sound.PlaySound("no_such_sound");
    EXPECT_EQ(lookups, 2);
    EXPECT_THAT(game.EventNames("sound"), IsEmpty());
    // The callback refers to a local variable, so it has to go before the test returns.
    Assets::OnMissing({});
}

TEST(Sound, ManagersWorkWithoutAnythingFromTheScene) {
    Game game = AtMainMenu();
    KeloManagerMemory::ins()->DestroyComponentNow();
    KeloManagerBGM::Ins()->DestroyComponentNow();
    KeloManagerSound* sound = nullptr;
    Scene::Build([&] {
        sound = &Scene::Root().Child("no pool").Add<KeloManagerSound>();
        // With no room for sources of its own and nothing else on its node, the manager must still
        // manage to play.
        sound->iAudioSrcOrderMax = 0;
    });

    sound->unloadSound("never_played");
    sound->unloadSoundLogoScene();
    sound->PlaySound(kTick);
    EXPECT_THAT(game.EventNames("sound"), ElementsAre(kTick));
    // The manager was destroyed above, so Ins() has to come up with one that works.
    KeloManagerBGM::Ins()->unloadBGM("never_played");
    KeloManagerBGM::Ins()->playBGM("bgm_Stage5", false);
    EXPECT_THAT(game.EventNames("music"), ElementsAre("bgm_Stage5"));
}

TEST(Music, TheTrackBeforeFadesByFramesAndTheSwitchStopsBoth) {
    Game game = AtMainMenu();
    const Installed<EndlessAudio> device;
    KeloManagerBGM& music = *KeloManagerBGM::Ins();
    music.playBGM("bgm_CoolStage", true);
    music.playBGM("bgm_Stage9", false);
    // Asking for the current track again starts nothing, so the record below has two names and not
    // three.
    music.playBGM("bgm_Stage9", false);
    EXPECT_THAT(game.EventNames("music"), ElementsAre("bgm_CoolStage", "bgm_Stage9"));
    EXPECT_FLOAT_EQ(music.BGM_MAX_VOLUME, 0.9f);

    // The fade counts frames, not seconds: after six both tracks still sound, and the seventh
    // stops the old one.
    game.Frames(6);
    EXPECT_EQ(device.playing.size(), 2u);
    game.Frames(1);
    EXPECT_EQ(device.playing.size(), 1u);

    music.playBGM("bgm_Stage9", true);
    // No frame passes between the switch and the check, so the music has to stop at once and
    // without a fade.
    KeloConfig::SetSETTING_BGM_ON(false);
    EXPECT_THAT(device.playing, IsEmpty());
}

TEST(Music, TheTitleAndTheMenuHaveTheirOwnTracks) {
    Game game;
    game.MakeVeteran();
    game.Frames(1);
    EXPECT_THAT(game.EventNames("music"), ElementsAre("bgm_LetsRock"));
    game.EnterMenu();
    // Drops what was recorded on the way to the menu, so the track below is the one started by the
    // setting.
    game.Events();
    KeloConfig::SetSETTING_BGM_ON(true);
    EXPECT_THAT(game.EventNames("music"), ElementsAre("bgm_CoolStage"));
}

TEST(Music, TheBasicModeRotatesAndOtherModesKeepTheirTrack) {
    Game game = AtMainMenu();
    SC_PlayController& play = *SC_PlayController::Ins();
    const auto start = [&](int type, int mode) {
        play.PLAY_TYPE = type;
        play.PLAY_MODE = mode;
        DB_BGM::PlayBGM(false);
    };
    // Mode 1 goes round three tracks and is back at its first on the fourth start. The second
    // start in mode 2 keeps the track that is playing and so leaves no event.
    for (const int mode : {1, 1, 1, 1, 2, 2, 3, 4}) start(1, mode);
    start(2, 1);
    EXPECT_THAT(game.EventNames("music"),
                ElementsAre("bgm_FatalityRacer", "bgm_Unbreakable", "bgm_CoolStage", "bgm_FatalityRacer", "bgm_Stage9",
                            "bgm_Stage5", "bgm_CoolStage", "bgm_LetsRock"));

    KeloConfig::SetSETTING_BGM_ON(false);
    // The last track of the rotation was its first, so the second is due. Had this silent start
    // used it up, bgm_CoolStage would come instead.
    start(1, 1);
    KeloConfig::SetSETTING_BGM_ON(true);
    EXPECT_THAT(game.EventNames("music"), ElementsAre("bgm_Unbreakable")) << "the rotation waits while music is off";
}

}  // namespace

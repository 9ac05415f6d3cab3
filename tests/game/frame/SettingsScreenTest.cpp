/*
 * Works the settings screen through its named buttons and compares three things: the caption
 * shown, the preference stored and the effect on the running game. InSettings opens the screen
 * with an empty event record, and Caption and IsMoveButtonLeft read the screen back. The tests at
 * the end leave the screen by its account button, which ends the game, or press its hidden buttons
 * for the log.
 */
#include "game/frame/KeloConfig.h"
#include "game/frame/KeloSetting.h"
#include "game/online/OS_Support.h"
#include "game/texts/TD.h"
#include "game/ui/UI_Controller.h"
#include "platform/Audio.h"
#include "support/Game.h"
#include "support/Proofreading.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

Game InSettings(const GameSetup& setup = {}) {
    Game game = AtMainMenu(setup);
    game.Click("status.settings");
    game.WaitFor("settings.close");
    // Reading the events takes them out of the record, so a test sees only what its own taps
    // cause.
    game.Events();
    return game;
}

// A missing button makes value() throw, so it cannot pass for a button with an empty caption.
std::string Caption(Game& game, const std::string& button) { return game.FindButton(button).value().text; }

// Compares the left edges, so both buttons must be on the screen, which means that a play has to
// be running.
bool IsMoveButtonLeft(Game& game) {
    return game.FindButton("play.move")->rect.x < game.FindButton("play.punch")->rect.x;
}

TEST(SettingsScreen, EverySwitchShowsAndStoresItsSetting) {
    const std::tuple<const char*, const char*, bool> kSwitches[] = {
        {"settings.music", "SETTING_BGM_ON", true},
        {"settings.sound", "SETTING_SOUND_ON", true},
        {"settings.vibration", "SETTING_VIBRATION_ON", true},
        {"settings.swap", "SETTING_CONTROLLER_SWAP", false},
        {"settings.combo-gauge", "SETTING_COMBO_GAUGE_ON", true},
        {"settings.marker", "SETTING_NEXT_POSITION_ON", true},
        {"settings.notifications", "SETTING_NOTIFICATION_ON", true},
    };
    Game game = InSettings();
    for (const auto& [button, key, at_first] : kSwitches) {
        EXPECT_EQ(Caption(game, button), at_first ? "ON" : "OFF") << button;
        game.Tap(button);
        EXPECT_EQ(Caption(game, button), at_first ? "OFF" : "ON") << button;
        // The fallback is the value from before the tap, so a tap that stores nothing fails.
        EXPECT_EQ(Prefs::GetBool(key, at_first), !at_first) << button;
    }
    // The loop has left the sound switched off.
    EXPECT_EQ(Audio::UiVolume(), 0);

    // The step from HIGH to LOW shows that the powers go round in a circle.
    for (const char* power : {"HIGH", "LOW", "NORMAL"}) {
        game.Tap("settings.vibration-power");
        EXPECT_EQ(Caption(game, "settings.vibration-power"), power);
    }
    // The buttons count from 1 and the stored types from 0, so the sixth marker is stored as 5,
    // the highest type that loads.
    game.Tap("settings.marker-6");
    EXPECT_EQ(Prefs::GetInt("SETTING_NEXT_POSITION_TYPE"), 5);
    game.Tap("settings.close");
    EXPECT_FALSE(game.FindButton("settings.close"));
}

TEST(SettingsScreen, ThePlayButtonsSwapExceptWhereBothPunch) {
    for (const auto& [mode, swaps] : {std::pair{1, true}, {2, false}}) {
        // Each mode plays in a child of its own, so the swap made in mode 1 cannot carry over into
        // mode 2.
        RunInChild([mode = mode, swaps = swaps] {
            Game game = StartedPlay({.mode = mode});
            UI_Controller::Ins()->Statusbar_Show_Setting();
            game.Click("settings.swap");
            // The move button starts on the left. Swapping brings it to the right in mode 1,
            // whereas mode 2 keeps its places although the setting is changed.
            EXPECT_EQ(IsMoveButtonLeft(game), !swaps) << mode;
        });
    }
}

TEST(SettingsScreen, ALanguageTakesEffectAtOnceAndFitsEverywhere) {
    Game game = InSettings();
    for (int code = TD::kLanguageCount - 1; code >= 0; --code) {
        game.Click("settings.language");
        game.Click("language." + TD::LanguageName(static_cast<TD::LANGUAGE_TYPE>(code)));
        game.Click("language.close");
        EXPECT_EQ(Prefs::GetInt("GAME_LANGUAGE"), code);
        EXPECT_EQ(Caption(game, "settings.language"), KeloSetting::LanguageName(code));
        // The screen stays open during the switch, so this caption shows that texts already on it
        // are renewed.
        EXPECT_EQ(Caption(game, "settings.cloud-save"), TD::Ins()->SAVE);
        Proofread(game);
    }
}

TEST(SettingsScreen, LinksGoByLanguageAndTheMailSaysWhoWrites) {
    // The part before the colon is the id and the rest the name. The mail must give the code as
    // id-7 with _P added.
    Game game = InSettings({.driver = {.account = "id-7:Tom & Jo+"}});
    game.Tap("settings.mail");
    const std::string mail = game.EventNames("open").at(0);
    EXPECT_THAT(mail, testing::StartsWith("mailto:support@brakko.example?subject="));
    // An unescaped & would end the mail's field, and a + may be read as a space, so both must be
    // encoded. Hex digits pass in either case.
    EXPECT_THAT(mail, testing::ContainsRegex("Nickname%20%3[aA]%20Tom%20%26%20Jo%2[bB]%0[aA]Code%20%3[aA]%20id-7_P"));

    game.Tap("settings.terms");
    // The terms were opened before this switch and have no language in their path; the two pages
    // opened after it carry ko.
    TD::Ins()->ResetLanguage(TD::KOR, false);
    for (const char* button : {"settings.privacy", "settings.community"}) game.Click(button);
    EXPECT_THAT(game.EventNames("open"),
                ElementsAre("https://brakko.example/terms", "https://brakko.example/ko/privacy",
                            "https://brakko.example/ko/community"));
}

TEST(SettingsScreen, SigningOutEndsTheGame) {
    Game game = InSettings();
    EXPECT_EQ(Caption(game, "settings.account"), TD::Ins()->LOGOUT);
    game.Tap("settings.account");
    game.Wait(1);
    EXPECT_TRUE(game.Exited());
    EXPECT_EQ(Prefs::GetInt("BEFORE_LOGIN_STATE"), 1);
}

TEST(SettingsScreen, AGuestIsSignedInAtTheNextStart) {
    Game game = InSettings({.guest = true});
    EXPECT_EQ(Caption(game, "settings.account"), TD::Ins()->LOGIN);
    game.Tap("settings.account");
    // A guest has to confirm first, while signing out above ends the game without a question.
    game.Click("popup.ok");
    game.Wait(1);
    EXPECT_TRUE(game.Exited());
    // Signing out stores 1 and this stores 0, so the fallback of -1 is needed to tell the 0 from a
    // key never written.
    EXPECT_EQ(Prefs::GetInt("BEFORE_LOGIN_STATE", -1), 0);
}

TEST(SettingsScreen, TheHiddenSequenceDumpsTheProfileToTheDebugLog) {
    Game game = InSettings();
    // Taps left for each L and right for any other letter, and returns what was written to stderr
    // meanwhile.
    const auto log_after = [&](std::string_view presses) {
        testing::internal::CaptureStderr();
        for (const char press : presses) game.Tap(press == 'L' ? "settings.log-left" : "settings.log-right");
        return testing::internal::GetCapturedStderr();
    };
    // The right sequence, LLLRLR, is contained in these presses, but nothing is written while LOG
    // is off. With LOG on, LRLLLRR goes wrong at its last press, and the right sequence still
    // works straight after it.
    EXPECT_EQ(log_after("LLLRLRL"), "");
    OS_Support::LOG = true;
    EXPECT_EQ(log_after("LRLLLRR"), "");
    EXPECT_THAT(log_after("LLLRLR"), HasSubstr("USER_DIAMOND = 400"));
}

}  // namespace

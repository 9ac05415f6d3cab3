#pragma once

// The fixture of the game's tests: the real game, played and watched as a player would.
//
//     Game game = AtMainMenu({.profile = {{"COIN", 500}}});
//     game.Click("tab.shop");
//     EXPECT_TRUE(game.Shows("500"));

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "drive/Driver.h"
#include "drive/TempFolder.h"
#include "platform/Prefs.h"
#include "support/ChildProcess.h"

struct GameSetup {
    DriverOptions driver;
    PrefValues prefs;    // of the device
    PrefValues profile;  // of the account, without its prefix
    bool guest = false;
    int mode = 1;           // of StartedPlay
    std::vector<int> bags;  // the slots of StartedPlay's first two bags, and then of those after
};

// A command that cannot be carried out throws, which fails the test. So does a missing sprite, clip,
// sound or template.
class Game : public Driver {
public:
    // A new player's game, not booted yet.
    explicit Game(const GameSetup& setup = {});

    // Puts the player past the newbie stages and every once-only hint, with a best of 50 hits
    // and today's attendance claimed. Values that are stored already stay.
    void MakeVeteran();
    // From the title until the menu takes touches; a reminder to save and the attendance are declined.
    void EnterMenu();
    // From the main menu until the countdown is over.
    void StartPlay();

    // Runs frames until the condition holds; false when the time ran out first.
    bool WaitUntil(const std::function<bool()>& condition, double seconds = kPatience);
    // Waits until the button has come to rest where a touch reaches it.
    void WaitFor(std::string_view button, double seconds = kPatience);
    // WaitFor, then Tap.
    void Click(std::string_view button);
    bool CanTap(std::string_view button);

    // Whether any label in view holds this text.
    bool Shows(std::string_view text);
    std::vector<std::string> Texts();
    // Of the first label in view with that name; empty without one.
    std::string TextOf(std::string_view label);
    // The names of the events of one kind since the last look at any events.
    std::vector<std::string> EventNames(std::string_view kind);

    // The preference key of a value of the account, for Prefs::GetInt and the like.
    std::string ProfileKey(std::string_view key) const { return account_ + std::string(key); }
    int ProfileInt(std::string_view key) const { return Prefs::GetInt(ProfileKey(key)); }

    // 'M' is the move button and 'P' the punch button. Slow presses are too far apart for a combo.
    void PressButtons(std::string_view presses, double seconds_apart = 0.15);
    void PressSlowly(std::string_view presses) { PressButtons(presses, 0.7); }
    // In the basic and the 100-hit mode: the right presses until there are that many more hits,
    // and one wrong press.
    void ScoreHits(int hits, double seconds_apart = 0.15);
    void Miss();

private:
    static constexpr double kPatience = 20;

    bool IsBagInReach();

    std::string account_;
    std::string started_at_;
    bool guest_;
    std::vector<int> bags_;
};

// A veteran's game on the main menu, with the events so far dropped.
Game AtMainMenu(const GameSetup& setup = {});
// The same, in a play of `setup.mode` that has just begun.
Game StartedPlay(const GameSetup& setup = {});

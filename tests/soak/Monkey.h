#pragma once

#include <map>
#include <string>
#include <vector>

#include "drive/Driver.h"
#include "platform/Random.h"
#include "soak/Belongings.h"
#include "soak/Script.h"

// Plays one game from its start to its end with no sense and no mercy. It touches the game only through
// commands of the driver, which it notes in the script. Whatever goes wrong is thrown.
class Monkey {
public:
    Monkey(Driver& game, const Script& script, uint64_t seed);

    void Do(const std::string& command);
    // Ends early when it has made the game quit.
    void PlayFor(double seconds);

private:
    void Act();
    void TapAButton();
    void TapAnywhere();
    void Drag();
    void PressAKey();
    void GoBack() { Do("key Escape"); }
    void Type();
    void Idle();
    void JumpClock();
    void SwitchService();
    void LookAway();
    void MoveOn();

    void PlayWell(int presses);
    void Pause();
    void FindMainMenu();
    void TryAWayOut();
    bool IsOnMainMenu();

    std::vector<std::string> ReachableButtons();
    float Appeal(const std::string& button);
    void Tap(const std::string& button);
    std::string AnyPoint();
    bool Chance(int percent) { return random_.Int(0, 100) < percent; }
    const auto& AnyOf(const auto& choices) { return choices[random_.Int(0, static_cast<int>(std::size(choices)))]; }
    const auto& AnyByWeight(const auto& choices, auto weight_of);

    Driver& game_;
    const Script& script_;
    RandomGenerator random_;
    Belongings belongings_;
    std::map<std::string, int> taps_;
    int haunt_ = 0;
};

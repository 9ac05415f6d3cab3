#include "soak/Monkey.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "drive/Commands.h"
#include "game/ui/UI_Controller.h"
#include "platform/Time.h"
#include "support/TrackBot.h"

namespace {

constexpr double kSecondsToFindMenu = 180;
constexpr int kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;

// For a while the monkey is drawn to the buttons whose names begin with one of these.
using Haunt = std::array<std::string_view, 5>;
constexpr Haunt kHaunts[] = {
    {},
    {"menu.start", "menu.mode-next", "end.retry", "end.continue", "revive.accept"},
    {"menu.start", "end.retry", "end.quest", "quest.", "play-time."},
    {"menu.champs", "champs", "end.retry"},
    {"menu.champs", "champs.ai", "champs.random", "end.retry"},
    {"tab.collection", "collection."},
    {"tab.collection", "collection.hits", "collection.buy-hit-8", "command."},  // its price is a command
    {"tab.shop", "shop.gift"},
};

bool LeadsOut(const std::string& button) {
    constexpr std::string_view kEndings[] = {".close", ".cancel",  ".ok",      ".decline",
                                             ".leave", ".give-up", "tab.play", "title.guest"};
    return std::ranges::any_of(kEndings, [&](std::string_view ending) { return button.ends_with(ending); });
}

}  // namespace

Monkey::Monkey(Driver& game, const Script& script, uint64_t seed)
    : game_(game), script_(script), random_(seed), taps_(script.Taps()) {
    belongings_.Check();
}

const auto& Monkey::AnyByWeight(const auto& choices, auto weight_of) {
    float total = 0;
    for (const auto& choice : choices) total += weight_of(choice);
    float draw = random_.Float(0, total);
    for (const auto& choice : choices) {
        if ((draw -= weight_of(choice)) <= 0) return choice;
    }
    return choices[0];
}

void Monkey::Do(const std::string& command) {
    if (game_.Exited()) return;
    script_.Add(command);
    const Json answer = RunCommand(game_, command);
    if (!answer["ok"].AsBool()) throw std::runtime_error(command + ": " + answer["error"].AsText());
    belongings_.Check();
    game_.Events();  // they would pile up
}

void Monkey::PlayFor(double seconds) {
    if (Chance(25)) SwitchService();
    MoveOn();
    while (Time::UnscaledNow() < seconds && !game_.Exited()) {
        Act();
        Pause();
    }
    FindMainMenu();
}

void Monkey::Act() {
    struct Whim {
        float weight;
        void (Monkey::*act)();
    };
    static constexpr Whim kWhims[] = {
        {66, &Monkey::TapAButton}, {8, &Monkey::TapAnywhere},   {5, &Monkey::Drag},         {6, &Monkey::PressAKey},
        {6, &Monkey::GoBack},      {1, &Monkey::Type},          {2, &Monkey::Idle},         {2, &Monkey::JumpClock},
        {1, &Monkey::LookAway},    {2, &Monkey::SwitchService}, {1, &Monkey::FindMainMenu}, {2, &Monkey::MoveOn},
    };
    if (game_.Track().running && Chance(65)) return PlayWell(random_.Int(1, Chance(15) ? 400 : 40));
    (this->*AnyByWeight(kWhims, [](const Whim& whim) { return whim.weight; }).act)();
}

// It prefers what it has seldom pressed, which takes it into the far corners.
float Monkey::Appeal(const std::string& button) {
    const auto is_part = [&](std::string_view start) { return !start.empty() && button.starts_with(start); };
    if (std::ranges::any_of(kHaunts[haunt_], is_part)) return 10;
    return 1 / std::sqrt(1.0f + static_cast<float>(taps_[button]));
}

void Monkey::MoveOn() { haunt_ = random_.Int(0, std::size(kHaunts)); }

void Monkey::TapAButton() {
    const auto buttons = ReachableButtons();
    if (buttons.empty()) return Do("frames 20");
    const auto& button = AnyByWeight(buttons, [this](const std::string& name) { return Appeal(name); });
    Tap(button);
    if (Chance(10) && game_.FindButton(button)) Tap(button);
}

void Monkey::TapAnywhere() { Do("tap-at " + AnyPoint()); }

void Monkey::Drag() {
    const std::string from = AnyPoint();
    Do("drag " + from + ' ' + AnyPoint());
}

void Monkey::PressAKey() {
    static constexpr const char* kKeys[] = {"Left", "Right", "Up", "Down", "Z", "X", "Enter", "Enter", "Backspace"};
    const std::string key = AnyOf(kKeys);
    if (Chance(70)) return Do("key " + key);
    Do("key " + key + " down");
    TapAButton();
    Do("key " + key + " up");
}

void Monkey::Type() {
    static constexpr const char* kTexts[] = {"Player",       "7", " ", "[b][ff0000]", "\"{}%s\\", "권투🥊",
                                             "../../a;b=c&d"};
    Do(fmt::format("type '{}'", AnyOf(kTexts)));
}

void Monkey::Idle() { Do(fmt::format("wait {}", random_.Int(2, 12))); }

void Monkey::JumpClock() {
    static constexpr int kJumps[] = {4 * kMinute, kHour, 5 * kHour, kDay, 8 * kDay, 400 * kDay, -kHour, -3 * kDay};
    const int jump = AnyOf(kJumps);
    Do(fmt::format("clock {}", jump));
    if (Chance(75)) Do(fmt::format("server-clock {}", jump));
}

// Mostly back on, since more of the game is open then.
void Monkey::SwitchService() {
    static constexpr const char* kWorking[] = {"network on", "sign-in ok", "ads fill", "store ok"};
    static constexpr const char* kFailing[] = {"network off", "sign-in refuse", "sign-in silent", "ads none",
                                               "store fail"};
    if (Chance(55)) return Do(fmt::format("service {}", AnyOf(kFailing)));
    for (const char* state : kWorking) Do(fmt::format("service {}", state));
}

void Monkey::LookAway() {
    Do("focus off");
    Pause();
    Do("focus on");
}

void Monkey::PlayWell(int presses) {
    const std::string rest = fmt::format("frames {}", random_.Int(3, 10));
    for (; presses > 0 && game_.Track().running; --presses) {
        if (const auto key = TrackBot(game_).RightKey()) Do(key == Key::kLeft ? "key Left" : "key Right");
        Do(rest);
    }
}

// Often too short for what the last press has set going.
void Monkey::Pause() {
    static constexpr int kFrames[] = {0, 0, 1, 4, 10, 20, 35, 35, 60};
    if (const int frames = AnyOf(kFrames)) Do(fmt::format("frames {}", frames));
}

void Monkey::FindMainMenu() {
    const double deadline = Time::UnscaledNow() + kSecondsToFindMenu;
    while (!game_.Exited() && !IsOnMainMenu()) {
        if (Time::UnscaledNow() > deadline) throw std::runtime_error("there is no way back to the main menu");
        TryAWayOut();
        Do("frames 35");
    }
}

// A lesson is left by playing it, and a guide by doing as it says. Quitting does not count.
void Monkey::TryAWayOut() {
    if (UI_Controller::Ins()->isExitPopUp) return GoBack();
    auto exits = ReachableButtons();
    std::erase_if(exits, std::not_fn(LeadsOut));
    if (!exits.empty() && Chance(80)) return Tap(AnyOf(exits));
    if (game_.Track().running && Chance(50)) return PlayWell(20);
    const auto buttons = ReachableButtons();
    buttons.empty() || Chance(50) ? GoBack() : Tap(AnyOf(buttons));
}

// A new player's main menu is the panel of first steps.
bool Monkey::IsOnMainMenu() {
    const auto starts_play = [](const std::string& name) {
        return name == "menu.start" || name.starts_with("newbie.step");
    };
    return !game_.Track().running && std::ranges::any_of(ReachableButtons(), starts_play);
}

std::vector<std::string> Monkey::ReachableButtons() {
    std::vector<std::string> names;
    for (const SeenButton& button : game_.Buttons()) {
        if (button.reachable) names.push_back(button.name);
    }
    return names;
}

void Monkey::Tap(const std::string& button) {
    ++taps_[button];
    Do("tap '" + button + "'");
}

std::string Monkey::AnyPoint() {
    const DriverOptions window;
    const int x = random_.Int(0, window.width);
    return fmt::format("{} {}", x, random_.Int(0, window.height));
}

#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Application.h"
#include "platform/Input.h"
#include "platform/Json.h"
#include "platform/ScreenReader.h"

class Wiring;

// A command that cannot be carried out.
struct DriverError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct DriverOptions {
    std::filesystem::path data;  // empty: a fresh folder that goes with the driver
    std::filesystem::path config;
    Edition edition = Edition::kPaid;
    uint64_t seed = 1;
    std::string locale = "en_US";
    std::string now = "2030-01-01 12:00:00";
    std::string account = "player-1:Player";
    std::string server;
    std::filesystem::path server_ca;
    std::string rooms;
    int width = 1280, height = 720;
    bool window = false;
    bool realtime = false;
};

// This device's play.
struct TrackState {
    bool running = false, dead = false;
    int type = 0, mode = 0;
    int slot = -1, bag = -1;  // in jab-jab, on the row of fifteen: the fighter and the note to punch
    int score = 0, hits = 0, combo = 0;
    float passion = 0;
    int coins = 0;
};

// The real game on a manual clock. It boots at the first call that needs it, so preferences and
// services can be set before. Positions and rectangles are window pixels from the top left.
class Driver {
public:
    explicit Driver(const DriverOptions& options = {});
    Driver(Driver&&) noexcept;
    ~Driver();

    void Boot();
    // These end early when the game quits.
    void Frames(int count);
    void Wait(double seconds);
    // A slow device: every frame lasts this many sixtieths of a second.
    void SetSlowdown(int factor);
    // Real milliseconds, drawing aside, of the slowest frame since the last call.
    double SlowestFrame();

    std::vector<SeenLabel> Labels();
    std::vector<SeenButton> Buttons();
    // By name, else by text; of several, one that a touch would reach.
    std::optional<SeenButton> FindButton(std::string_view name_or_text);
    TrackState Track();
    // What went outward since the last call.
    std::vector<Json> Events();
    void Shot(const std::filesystem::path& png);

    // A press and a release take one frame each.
    void Tap(std::string_view name_or_text);
    void TapAt(Vec2 at);
    void Drag(Vec2 from, Vec2 to);
    // A second finger, which rests on a button while the first taps and drags. One frame each.
    void HoldDown(std::string_view name_or_text);
    void LiftHeld();
    void Press(Key key);
    void KeyDown(Key key);
    void KeyUp(Key key);
    void Type(std::string text);

    void ShiftClock(double seconds);
    void ShiftServerClock(double seconds);
    // "network" on or off, "sign-in" ok, refuse or silent, "ads" fill or none, "store" ok or fail.
    void SetService(std::string_view name, std::string_view state);
    void SetFocus(bool focused);

    void Quit();
    bool Exited() const;

    Wiring& GetWiring();

private:
    struct Rig;
    std::unique_ptr<Rig> rig_;
    std::optional<Vec2> held_;  // where the second finger rests
};

/*
 * Runs the game frame by frame at a caller's command and reports what is on screen. A Driver owns
 * a Rig, which holds the clocks, the game and the recorder and clipboard installed for it; no
 * frame runs until a method calls Boot. Input methods post an event and then run a frame so that
 * the game takes it in, while Labels and Buttons convert rectangles to window pixels, the units
 * that TapAt and Drag expect. The wall clocks move with the frames and not with real time.
 */
#include "drive/Driver.h"

#include <atomic>

#include "app/Wiring.h"
#include "desktop/FramePacer.h"
#include "desktop/Png.h"
#include "desktop/WindowEvents.h"
#include "drive/ServiceSwitches.h"
#include "drive/TempFolder.h"
#include "game/gameplay/SC_PlayController.h"
#include "game/gameplay/SC_Player.h"
#include "game/gameplay/SC_PlayerController.h"
#include "game/gameplay/SC_Sandbag.h"
#include "platform/DateTime.h"
#include "platform/Engine.h"
#include "platform/Outward.h"
#include "platform/Random.h"
#include "platform/Time.h"

namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr double kFramesPerSecond = 60;
// A reply that came a frame later would make a replay differ, so a frame waits for as long as a transfer may last.
constexpr std::chrono::seconds kReplyPatience = CurlTransport::kTimeOut;
constexpr std::chrono::seconds kRelayPatience{10};  // long enough for an attempt to connect to fail
// Two pointers, so that TapAt and Drag can work while HoldDown keeps another finger down.
constexpr int kPointer = 0;
constexpr int kSecondFinger = 1;
constexpr int kDragFrames = 10;

struct Recorder : Outward {
    void OnEvent(Json event) override { events.push_back(std::move(event)); }

    std::vector<Json> events;
};

// Leaves the user's own clipboard alone.
struct PrivateClipboard : Clipboard {
    bool SetText(const std::string&) override { return true; }
};

// The device's and the server's wall clocks, which run with the frames.
struct Clocks {
    double Now(double shift) const { return start + static_cast<double>(frames) / kFramesPerSecond + shift; }

    const double start;
    // Atomic like server_shift: the server clock handed to the wiring reads both, and can do so
    // from another thread while frames are counted.
    std::atomic<int64_t> frames = 0;
    double device_shift = 0;
    std::atomic<double> server_shift = 0;
};

double ParseStart(const std::string& now) {
    const auto start = DateTime::Parse(now);
    if (!start) throw DriverError("--now must look like \"2030-01-01 12:00:00\"");
    return start->SecondsSince(DateTime::UnixEpoch());
}

Options WiringOptions(const DriverOptions& given, const std::optional<TempFolder>& folder, const Clocks& clocks) {
    // The first colon splits: "7:a:b" gives the ID 7 and the nickname a:b. The ID may not be
    // empty.
    const size_t colon = given.account.find(':');
    if (colon == 0 || colon == std::string::npos) throw DriverError("--account must look like ID:NICKNAME");
    // The server clock keeps a reference to `clocks`, which therefore has to outlive the game.
    return {.edition = given.edition,
            .data = folder ? folder->Path() : given.data,
            .config = given.config,
            .server = given.server,
            .server_ca = given.server_ca,
            .rooms = given.rooms,
            .nickname = given.account.substr(colon + 1),
            .account_id = given.account.substr(0, colon),
            .locale = given.locale,
            .window = given.window,
            .width = given.width,
            .height = given.height,
            .full_screen = false,  // pictures are taken at --size, whatever a player chose in the same folder
            .server_clock = [&clocks] { return TruncateToLong(clocks.Now(clocks.server_shift)); }};
}

}  // namespace

struct Driver::Rig {
    explicit Rig(const DriverOptions& options)
        : clocks{ParseStart(options.now)},
          folder(options.data.empty() ? std::make_optional<TempFolder>() : std::nullopt),
          game(WiringOptions(options, folder, clocks)) {
        if (options.window) window_events.emplace(*game.display.Window());
        if (options.realtime) pacer.emplace();
        // Captures `this`, so a Rig may not move; Driver holds it by pointer and moves just that.
        Time::SetWallClock([this] { return clocks.Now(clocks.device_shift); });
        Random::Seed(options.seed);
    }

    void Frame() {
        // With a pacer a frame keeps to real time and does not wait for replies.
        if (pacer) {
            pacer->AwaitFrame();
        } else {
            game.http.AwaitNewRequests(kReplyPatience);
            game.rooms.AwaitAnswer(kRelayPatience);
        }
        if (window_events) window_events->Pump();
        // Clock and step grow by the same factor: a slowdown of 3 moves the clocks by 3 / 60 =
        // 0.05 seconds and makes the one step below three frames long.
        clocks.frames += slowdown;
        const auto start = std::chrono::steady_clock::now();
        game.Frame(FramePacer::kFrameSeconds * slowdown);
        // Times the game's own step alone: waiting, event pumping and drawing stay out of it.
        slowest_frame = std::max<Milliseconds>(slowest_frame, std::chrono::steady_clock::now() - start);
        if (!window_events) return;
        game.Draw();
        game.display.Present();
    }

    Letterbox Box() { return Letterbox(game.display.GetCanvas().OutputSize()); }

    template <class Seen>
    std::vector<Seen> InWindowPixels(std::vector<Seen> all) {
        for (Seen& seen : all) seen.rect = Box().ToWindow(seen.rect);
        return all;
    }

    // The order of these members matters: they are built from top to bottom and destroyed in
    // reverse, so clocks, folder, recorder and clipboard are there before the game is built and
    // until it is gone.
    Clocks clocks;
    std::optional<TempFolder> folder;
    Installed<Recorder> recorder;
    Installed<PrivateClipboard> clipboard;
    Wiring game;
    std::optional<WindowEvents> window_events;
    std::optional<FramePacer> pacer;
    bool booted = false;
    // Wait divides by this, so it must not be 0.
    int slowdown = 1;
    Milliseconds slowest_frame{};
};

Driver::Driver(const DriverOptions& options) : rig_(std::make_unique<Rig>(options)) {}
// Defaulted here, where Rig is complete, as unique_ptr needs the full type to delete it.
Driver::Driver(Driver&&) noexcept = default;
Driver::~Driver() = default;

// The first frame belongs to the boot: before it nothing has started, and no player sees that.
void Driver::Boot() {
    if (std::exchange(rig_->booted, true)) return;
    rig_->game.Boot();
    rig_->Frame();
}

void Driver::Frames(int count) {
    Boot();
    // The first call runs one frame more than `count`, the one in Boot, even when `count` is 0.
    // The loop stops once the game is quitting.
    for (int i = 0; i < count && !Exited(); ++i) rig_->Frame();
}

// A frame covers `slowdown` sixtieths of a second: 2 seconds at a slowdown of 4 take 2 * 60 / 4 =
// 30 frames.
void Driver::Wait(double seconds) { Frames(RoundToInt(seconds * kFramesPerSecond / rig_->slowdown)); }

void Driver::SetSlowdown(int factor) { rig_->slowdown = factor; }
double Driver::SlowestFrame() { return std::exchange(rig_->slowest_frame, {}).count(); }

std::vector<SeenLabel> Driver::Labels() {
    Boot();
    return rig_->InWindowPixels(LabelsInView());
}

std::vector<SeenButton> Driver::Buttons() {
    Boot();
    return rig_->InWindowPixels(ButtonsInView());
}

std::optional<SeenButton> Driver::FindButton(std::string_view name_or_text) {
    const auto buttons = Buttons();
    // Names are tried on all buttons before texts. Among equals the first wins, unless it is out
    // of reach and a later one is not; with none reachable, an unreachable button is still
    // returned.
    for (const auto field : {&SeenButton::name, &SeenButton::text}) {
        std::optional<SeenButton> found;
        for (const SeenButton& button : buttons) {
            if (button.*field == name_or_text && (!found || (button.reachable && !found->reachable))) found = button;
        }
        if (found) return found;
    }
    return std::nullopt;
}

TrackState Driver::Track() {
    Boot();
    const auto* play = Scene::Find<SC_PlayController>();
    if (!play || !play->playerController_1) return {};
    const SC_PlayerController& run = *play->playerController_1;
    // The check on iSandbagArrayOrderCurrent keeps a negative index away from `at` below. Off the
    // row, slot and bag come from position_index and SANDBAG_POS instead.
    const bool on_row = play->PLAY_MODE == SC_PlayController::PLAY_MODE_JABJAB && run.SANDBAG_POS >= 0 &&
                        run.player->iSandbagArrayOrderCurrent >= 0;
    return {.running = run.bStartGameStatus,
            .dead = run.player->isDie,
            .type = play->PLAY_TYPE,
            .mode = play->PLAY_MODE,
            .slot = on_row ? SC_Sandbag::kRowMiddle : run.player->position_index,
            .bag = on_row ? run.arSandbags.at(run.player->iSandbagArrayOrderCurrent)->iPosIndex : run.SANDBAG_POS,
            .score = run.SCORE(),
            .hits = run.HIT(),
            .combo = run.player->iCombo,
            .passion = run.player->fPassionHP,
            .coins = run.COIN_THIS_STAGE()};
}

// Hands the events over and leaves the list empty, so each is reported once.
std::vector<Json> Driver::Events() { return std::exchange(rig_->recorder.events, {}); }

void Driver::Shot(const std::filesystem::path& png) {
    Boot();
    // Twice, since a label that has just changed its size is sharp only at its second drawing.
    rig_->game.Draw();
    rig_->game.Draw();
    if (!WritePng(png, rig_->game.display.GetCanvas().ReadFrame())) throw DriverError("cannot write " + png.string());
}

void Driver::Tap(std::string_view name_or_text) {
    const auto button = FindButton(name_or_text);
    if (!button) throw DriverError("no button \"" + std::string(name_or_text) + "\" is in view");
    TapAt(button->rect.Centre());
}

void Driver::TapAt(Vec2 at) {
    Boot();
    // Down and up go to separate frames, so that the game runs a step with the pointer held.
    Input::PointerDown(kPointer, rig_->Box().ToScreen(at));
    Frames(1);
    Input::PointerUp(kPointer, rig_->Box().ToScreen(at));
    Frames(1);
}

void Driver::Drag(Vec2 from, Vec2 to) {
    Boot();
    const Letterbox box = rig_->Box();
    Input::PointerDown(kPointer, box.ToScreen(from));
    Frames(1);
    for (int step = 1; step <= kDragFrames; ++step) {
        // Steps run from 0.1 to 1.0, so the pointer is already at `to` before it lifts. The cast
        // prevents an integer division, which would give 0 up to the last step.
        Input::PointerMove(kPointer, box.ToScreen(Lerp(from, to, static_cast<float>(step) / kDragFrames)));
        Frames(1);
    }
    Input::PointerUp(kPointer, box.ToScreen(to));
    Frames(1);
}

void Driver::HoldDown(std::string_view name_or_text) {
    const auto button = FindButton(name_or_text);
    if (!button) throw DriverError("no button \"" + std::string(name_or_text) + "\" is in view");
    // Comes after the search, so an unknown name leaves the earlier hold as it was.
    LiftHeld();
    held_ = rig_->Box().ToScreen(button->rect.Centre());
    Input::PointerDown(kSecondFinger, *held_);
    Frames(1);
}

void Driver::LiftHeld() {
    if (!held_) return;
    Input::PointerUp(kSecondFinger, *std::exchange(held_, std::nullopt));
    Frames(1);
}

void Driver::Press(Key key) {
    KeyDown(key);
    KeyUp(key);
}

void Driver::KeyDown(Key key) {
    Boot();
    Input::KeyDown(key);
    Frames(1);
}

void Driver::KeyUp(Key key) {
    Boot();
    Input::KeyUp(key);
    Frames(1);
}

void Driver::Type(std::string text) {
    Boot();
    Input::Type(std::move(text));
    Frames(1);
}

// Shifts add up: two of 60 seconds make 120.
void Driver::ShiftClock(double seconds) { rig_->clocks.device_shift += seconds; }
void Driver::ShiftServerClock(double seconds) { rig_->clocks.server_shift += seconds; }

void Driver::SetService(std::string_view name, std::string_view state) {
    if (SwitchService(rig_->game, name, state)) return;
    throw DriverError("no service \"" + std::string(name) + "\" has a state \"" + std::string(state) + '"');
}

void Driver::SetFocus(bool focused) {
    Boot();
    // Input is released before the game hears that it lost the focus, so no key or pointer stays
    // down meanwhile.
    if (!focused) Input::ReleaseAll();
    Engine::NotifyFocus(focused);
    Frames(1);
}

void Driver::Quit() { Application::Quit(); }
bool Driver::Exited() const { return Application::IsQuitting(); }
Wiring& Driver::GetWiring() { return rig_->game; }

/*
 * Turns the edition and the command line into Options, then runs the game until the application is
 * quitting. Each turn of the loop waits for the frame, passes on window events, advances the game,
 * draws and presents.
 */
#include "app/Play.h"

#include <cstdio>
#include <random>

#include "app/CommandLine.h"
#include "app/Setup.h"
#include "app/Wiring.h"
#include "desktop/DesktopClipboard.h"
#include "desktop/DesktopLinkOpener.h"
#include "desktop/FramePacer.h"
#include "desktop/FullScreenChoice.h"
#include "desktop/Speaker.h"
#include "desktop/WindowEvents.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "standins/DesktopNotifier.h"

namespace {

// No frame takes this long unless the process was stopped or the computer slept.
constexpr float kPauseSeconds = 2;

// Locals go in reverse order, so `game` outlives the events, whose callback refers to it. The
// speaker, link opener, clipboard and notifier are in place before Boot.
void RunUntilClosed(const Options& options) {
    Wiring game(options);
    WindowEvents events(*game.display.Window(), [&game](bool full_screen) {
        if (!full_screen_choice::Keep(game.options.data, full_screen)) {
            std::fprintf(stderr, "brakko: could not save to %s\n", game.options.data.c_str());
        }
    });
    Installed<Speaker> speaker;
    Installed<DesktopLinkOpener> link_opener;
    Installed<DesktopClipboard> clipboard;
    Installed<DesktopNotifier> notifier;
    Random::Seed(std::random_device()());
    game.Boot();

    for (FramePacer pacer; !Application::IsQuitting();) {
        const float seconds = pacer.AwaitFrame();
        // After a gap of, say, 5 s the engine is told of a pause and its end before the game
        // advances; exactly 2 s is still an ordinary frame.
        if (seconds > kPauseSeconds) {
            Engine::NotifyPause(true);
            Engine::NotifyPause(false);
        }
        events.Pump();
        game.Frame(seconds);
        game.Draw();
        game.display.Present();
    }
}

}  // namespace

int Play(Edition edition, int argc, char** argv) {
    Options options{.edition = edition, .locale = SystemLocale()};
    CLI::App command_line("A two-button boxing game: step towards the bag or punch it.",
                          edition == Edition::kFree ? "brakko-free" : "brakko");
    AddGameOptions(command_line, options);
    command_line.add_option("--nickname", options.nickname, "Your name in rankings and matches")->type_name("NAME");
    // For this start only: F11 and Alt+Enter choose for the starts after.
    CLI::Option* full = command_line.add_flag_callback(
        "--fullscreen", [&] { options.full_screen = true; }, "Fill the screen, for this start only");
    CLI::Option* windowed = command_line.add_flag_callback(
        "--window", [&] { options.full_screen = false; }, "Open a window, for this start only");
    // Giving both flags is a parse error and exits with 2. With neither, full_screen stays empty
    // and the last choice holds.
    windowed->excludes(full);
    // The lambda holds the options by reference, so it reads them as they are after parsing.
    return RunProgram(command_line, argc, argv, [&] { RunUntilClosed(options); });
}

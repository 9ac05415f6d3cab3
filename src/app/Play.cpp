#include "app/Play.h"

#include <random>

#include "app/CommandLine.h"
#include "app/Setup.h"
#include "app/Wiring.h"
#include "desktop/DesktopClipboard.h"
#include "desktop/DesktopLinkOpener.h"
#include "desktop/FramePacer.h"
#include "desktop/Speaker.h"
#include "desktop/WindowEvents.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "standins/DesktopNotifier.h"

namespace {

// No frame takes this long unless the process was stopped or the computer slept.
constexpr float kPauseSeconds = 2;

void RunUntilClosed(const Options& options) {
    Wiring game(options);
    WindowEvents events(*game.display.Window());
    Installed<Speaker> speaker;
    Installed<DesktopLinkOpener> link_opener;
    Installed<DesktopClipboard> clipboard;
    Installed<DesktopNotifier> notifier;
    Random::Seed(std::random_device()());
    game.Boot();

    for (FramePacer pacer; !Application::IsQuitting();) {
        const float seconds = pacer.AwaitFrame();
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
    return RunProgram(command_line, argc, argv, [&] { RunUntilClosed(options); });
}

#include "Scenes.h"

#include <SDL.h>
#include <fmt/core.h>

#include <numeric>

#include "Figures.h"
#include "Plays.h"
#include "app/Wiring.h"
#include "desktop/Speaker.h"
#include "game/data/DB_Place.h"
#include "game/gameplay/SC_PlayController.h"
#include "game/texts/TD.h"
#include "game/ui/UI_Controller.h"
#include "platform/Time.h"
#include "platform/Widgets.h"
#include "probe/Meters.h"

namespace {

constexpr int kModes[] = {SC_PlayController::PLAY_MODE_ORIGINAL, SC_PlayController::PLAY_MODE_JABJAB,
                          SC_PlayController::PLAY_MODE_ASSAULT};

// As a player has it: in a window, and with sound.
struct Session {
    explicit Session(bool realtime = false) : game(Champion({.window = true, .realtime = realtime})) {}
    Game game;
    Installed<Speaker> speaker;
};

// Ends on the result board.
void Lose(Game& game, TrackBot& bot) {
    while (!game.Track().dead && !game.Exited()) {
        const auto right = bot.RightKey();
        game.Press(right == Key::kLeft ? Key::kRight : Key::kLeft);
    }
    const auto at_end = [&] {
        if (game.CanTap("popup.cancel")) game.Tap("popup.cancel");
        if (game.CanTap("popup.ok")) game.Tap("popup.ok");
        return game.CanTap("end.retry");
    };
    if (!game.WaitUntil(at_end)) throw DriverError("no result board: " + testing::PrintToString(game.Texts()));
}

double CpuPerFrame(Game& game, PlayChoice choice) {
    TrackBot bot = StartBusyPlay(game, choice);
    PlayFor(game, bot, 1);
    const double cpu = CpuMs();
    const uint64_t frame = Time::FrameCount();
    PlayFor(game, bot, 3);
    const double per_frame = (CpuMs() - cpu) / static_cast<double>(Time::FrameCount() - frame);
    BackToMenu(game);
    PrintFigure(fmt::format("place {}, mode {}", choice.place, choice.mode), per_frame);
    return per_frame;
}

// At 60 Hz and with the fire aura: the basic mode in every place, and then every mode in the dearest place.
void BusiestPlay() {
    Session session(/*realtime=*/true);
    session.game.EnterMenu();
    std::vector<double> places, modes;
    for (int place = 0; place < DB_Place::kCount; ++place)
        places.push_back(CpuPerFrame(session.game, {.place = place}));
    const int dearest = static_cast<int>(std::ranges::max_element(places) - places.begin());
    for (const int mode : kModes) modes.push_back(CpuPerFrame(session.game, {.mode = mode, .place = dearest}));
    PrintFigure("cpu", std::ranges::max(modes));
}

// Plays of a minute through all places and modes, each lost in the end. Every frame is drawn, but none waits.
void HourOfPlay() {
    constexpr int kPlays = 60;
    Session session;
    Game& game = session.game;
    game.EnterMenu();
    std::vector<double> resident;
    for (int play = 0; play < kPlays; ++play) {
        TrackBot bot =
            StartBusyPlay(game, {.mode = kModes[play % std::size(kModes)], .place = play % DB_Place::kCount});
        PlayFor(game, bot, 60);
        Lose(game, bot);
        BackToMenu(game);
        resident.push_back(ResidentMiB());
        PrintFigure(fmt::format("after play {}", play + 1), resident.back());
    }
    // Each quarter has the same plays, and the first one fills the caches.
    const auto mean_of_quarter = [&](int quarter) {
        const auto start = resident.begin() + quarter * kPlays / 4;
        return std::accumulate(start, start + kPlays / 4, 0.0) / (kPlays / 4);
    };
    PrintFigure("growth", mean_of_quarter(3) - mean_of_quarter(1));
    PrintFigure("peak", PeakMiB());
}

void BrowseCollection(Game& game) {
    const UI_Controller& ui = *UI_Controller::Ins();
    const std::pair<std::string, ScrollView*> rows[] = {{"characters", ui.Style_ScrollView_Dummies_Character.Get()},
                                                        {"bags", ui.Style_ScrollView_Dummies_Sandbag.Get()},
                                                        {"hits", ui.Style_ScrollView_Dummies_Hit.Get()},
                                                        {"auras", ui.Style_ScrollView_Dummies_Aura.Get()},
                                                        {"places", ui.Style_ScrollView_Dummies_Place.Get()}};
    game.Click("tab.collection");
    for (const auto& [tab, row] : rows) {
        game.Click("collection." + tab);
        game.Wait(1);
        for (int frame = 0; frame < 600 && row->Progress() < 1; ++frame) {
            row->ScrollBy(12);
            game.Frames(1);
        }
    }
    game.Click("tab.play");
}

void TryEveryLanguage(Game& game) {
    game.Click("status.settings");
    for (int code = TD::kLanguageCount - 1; code >= 0; --code) {
        game.Click("settings.language");
        game.Click("language." + TD::LanguageName(static_cast<TD::LANGUAGE_TYPE>(code)));
        game.Click("language.close");
        game.Wait(0.5);
    }
    game.Click("settings.close");
}

// What loads most and what takes longest, all in one sitting.
void Tour() {
    Session session;
    Game& game = session.game;
    game.Boot();
    game.SlowestFrame();
    game.EnterMenu();  // builds the Collection
    BrowseCollection(game);
    PrintFigure("collection", game.SlowestFrame());

    double death = 0;
    for (const int mode : kModes) {
        TrackBot bot = StartBusyPlay(game, {.mode = mode});
        PlayFor(game, bot, 10);
        game.SlowestFrame();
        Lose(game, bot);
        game.Wait(2);
        death = std::max(death, game.SlowestFrame());
        BackToMenu(game);
    }
    PrintFigure("death", death);
    PrintFigure("peak", PeakMiB());

    game.SlowestFrame();
    TryEveryLanguage(game);
    PrintFigure("language", game.SlowestFrame());
    PrintFigure("peak with all languages", PeakMiB());
}

// Of the band that holds the fighter and the bags, so that a button lighting up does not count.
uint32_t HashOfTrack(Game& game) {
    const Pixels frame = game.GetWiring().display.GetCanvas().ReadFrame();
    const std::string_view bytes(reinterpret_cast<const char*>(frame.rgba.data()), frame.rgba.size());
    return static_cast<uint32_t>(std::hash<std::string_view>()(bytes.substr(bytes.size() * 2 / 5, bytes.size() / 5)));
}

// Runs of this are the same to the pixel, but for the key, which goes into the window's event queue after frame 0.
void Pictures(bool punch, bool press) {
    Session session;
    Game& game = session.game;
    game.EnterMenu();
    TrackBot bot = StartBusyPlay(game, {});
    const Key key = punch ? Key::kRight : Key::kLeft;
    while (bot.RightKey() != key && !game.Exited()) bot.Act();
    game.Wait(1);
    PrintFigure("0", HashOfTrack(game));

    SDL_Event event{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = punch ? SDLK_RIGHT : SDLK_LEFT}}};
    if (press) SDL_PushEvent(&event);
    for (int frame = 1; frame <= 9; ++frame) {
        game.Frames(1);
        PrintFigure(std::to_string(frame), HashOfTrack(game));
    }
}

}  // namespace

const std::map<std::string, void (*)()> kScenes = {
    {"busiest", BusiestPlay},
    {"hour", HourOfPlay},
    {"tour", Tour},
    {"step", [] { Pictures(false, true); }},
    {"no-step", [] { Pictures(false, false); }},
    {"punch", [] { Pictures(true, true); }},
    {"replay", ReplayBusiestFrame},
    {"no-punch", [] { Pictures(true, false); }},
};

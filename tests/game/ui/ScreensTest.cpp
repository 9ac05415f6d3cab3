// Screens that a press opens while a panel that opened by itself is up.

#include "game/collection/KeloManagerManual.h"
#include "platform/Widgets.h"
#include "support/Game.h"

namespace {

struct Case {
    std::string name;
    GameSetup setup;
    std::function<void(Game&)> bring_up;  // the panel, from the main menu or the title
    const char* panel;                    // a button of the panel
    std::function<void(Game&)> press;     // what opens the screen
    const char* shows;                    // a button of that screen

    friend void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
};

// As a popup, a tour or a key over the panel would: the button itself lies under the panel.
void PressUnder(std::string_view id) {
    for (ButtonWidget* button : Scene::Root().GetAllInChildren<ButtonWidget>()) {
        if (button->id == id && button->GetNode().IsShown()) return button->on_click();
    }
    throw DriverError("no button " + std::string(id));
}

// From the title: the day's attendance opens by itself, and the popup or advert of this start comes over it.
void StartDay(Game& game) {
    game.MakeVeteran();
    game.Click("title.start");
    if (!game.WaitUntil([&] { return game.FindButton("attendance.get").has_value(); })) FAIL() << "no attendance";
}

// A veteran's profile on which the attendance is due, with more.
GameSetup AttendanceDue(PrefValues profile = {}, PrefValues prefs = {}) {
    profile.emplace("ATTENDANCE_DATETIME_V1", std::string("2029-12-30 12:00:00"));
    return {.prefs = std::move(prefs), .profile = std::move(profile)};
}

std::vector<Case> Cases() {
    struct Opener {
        const char* button;
        const char* shows;
        const char* from = nullptr;  // a tab to be on first, when the screen is that of the menu
    };
    const Opener kOpeners[] = {
        {"status.settings", "settings.close"}, {"tab.shop", "shop.gift"},
        {"tab.collection", "collection.bags"}, {"tab.play", "menu.start", "tab.player"},
        {"menu.champs", "champs.ai"},          {"status.ranking", "ranking.close"},
        {"menu.daily", "daily.close"},         {"menu.coin-box", "coin-box.get"},
    };
    struct Window {
        const char* name;
        const char* opens;  // the button that opens it
        const char* panel;
    };
    const Window kWindows[] = {{"Attendance", "menu.attendance", "attendance.get"},
                               {"CoinBox", "menu.coin-box", "coin-box.get"}};
    std::vector<Case> cases;
    for (const auto& [window, opens, panel] : kWindows) {
        for (const Opener& opener : kOpeners) {
            if (std::string_view(opener.button) == opens) continue;
            const auto bring_up = [opens, from = opener.from](Game& game) {
                game.MakeVeteran();
                game.EnterMenu();
                if (from) game.Click(from);
                PressUnder(opens);
                game.Wait(1);
            };
            std::string name = std::string(window) + "_" + opener.button;
            std::ranges::replace_if(
                name, [](char c) { return c == '.' || c == '-'; }, '_');
            cases.push_back({name, AttendanceDue(), bring_up, panel,
                             [button = opener.button](Game&) { PressUnder(button); }, opener.shows});
        }
    }
    const auto tap = [](std::vector<const char*> buttons) {
        return [buttons](Game& game) {
            for (const char* button : buttons) game.Click(button);
        };
    };
    cases.push_back({"CloudReminderSave", AttendanceDue({{"GAME_RUN_COUNT", 1}}), StartDay, "popup.ok",
                     tap({"popup.ok"}), "settings.close"});
    cases.push_back({"CoinCardAdvertOk",
                     AttendanceDue({{"GAME_RUN_COUNT", 2}}, {{"SHOP_BENEFIT_POPUP_BEFORE_TIME", 0.0}}), StartDay,
                     "advert.ok", tap({"advert.ok"}), "shop.gift"});
    cases.push_back({"CoinBoxTour", AttendanceDue({}, {{"MANUAL_TIME_EVENT_BOX_OPEN", 0}}),
                     [](Game& game) {
                         StartDay(game);
                         KeloManagerManual::Ins()->ShowManual_TimeEventBox();
                     },
                     "tab.play", tap({"tab.play", "menu.coin-box"}), "coin-box.get"});
    cases.push_back({"NewbiePanelSettings",
                     {},
                     [](Game& game) { game.Click("title.start"); },
                     "newbie.step-1",
                     tap({"status.settings"}),
                     "settings.close"});
    return cases;
}

class ScreenOverPanel : public testing::TestWithParam<Case> {};

TEST_P(ScreenOverPanel, IsInViewAndTakesTouches) {
    Game game(GetParam().setup);
    GetParam().bring_up(game);
    game.WaitUntil([&] { return game.FindButton(GetParam().panel).has_value(); });
    ASSERT_TRUE(game.FindButton(GetParam().panel)) << "the panel is not up";
    GetParam().press(game);
    game.WaitFor(GetParam().shows, 5);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenOverPanel, testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace

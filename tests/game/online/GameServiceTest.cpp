/*
 * Tests the game service that works without a network: first the account it keeps in the
 * preferences, then its screens over the main menu. Sign-in is answered on a later engine frame,
 * so frames must run before a result is read.
 */
#include "platform/Config.h"
#include "platform/Engine.h"
#include "platform/GameService.h"
#include "standins/LocalGameService.h"
#include "support/Game.h"

namespace {

// Makes a new service in each call, so an id that stays the same must come from the preferences.
std::pair<std::string, std::string> SignInLocally(const std::string& nickname) {
    LocalGameService service("", nickname);
    bool signed_in = false;
    service.SignIn([&](bool success, const std::string&) { signed_in = success; });
    // The callback must not run inside SignIn; the frame below delivers it.
    EXPECT_FALSE(signed_in || service.IsSignedIn()) << "answered inside the call";
    Engine::Frame(0);
    EXPECT_TRUE(signed_in);
    return {service.UserId(), service.UserName()};
}

TEST(LocalAccount, IsMadeOnceAndKeepsItsIdUnderANewName) {
    const auto [id, name] = SignInLocally("");
    EXPECT_EQ(id.size(), 32u);
    EXPECT_NE(name, "");
    EXPECT_EQ(SignInLocally("Rocket"), std::pair(id, std::string("Rocket")));
    // An empty nickname keeps the name stored last.
    EXPECT_EQ(SignInLocally(""), std::pair(id, std::string("Rocket")));
    Prefs::DeleteAll();
    EXPECT_NE(SignInLocally("").first, id);
}

TEST(LocalAccount, ItsScreensShowWhatWasReportedAndCloseWithoutTheGameNoticing) {
    Game game = AtMainMenu();
    game.WaitFor("menu.start");
    GameService& service = GameService::Get();
    service.ReportAchievement(Config::List("game_service.achievements")[7], 100);
    service.ShowAchievements();
    // The second call must not stack another screen, as a single Escape has to uncover the menu.
    service.ShowAchievements();
    game.Frames(1);
    EXPECT_EQ(game.TextOf("earned"), "200");
    EXPECT_FALSE(game.CanTap("menu.start"));
    game.Press(Key::kEscape);
    game.Wait(0.5);
    EXPECT_TRUE(game.CanTap("menu.start"));

    // The best score is neither first nor last, so showing the latest would fail.
    for (const int score : {70, 1234, 80}) service.ReportScore(Config::Text("game_service.leaderboard"), score);
    service.ShowLeaderboard();
    game.Frames(1);
    EXPECT_EQ(game.TextOf("best"), "1,234");
    game.Tap("game-service.close");
    EXPECT_TRUE(game.CanTap("menu.start"));
}

}  // namespace

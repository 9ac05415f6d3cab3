#include <gif_lib.h>

#include <fstream>

#include "Services.h"
#include "game/frame/KeloConfig.h"
#include "game/services/KeloAnalytics.h"
#include "game/services/KeloMobileServices.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr double kHour = 3600;

struct SeenNotifications : Notifier {
    void Notify(const std::string&, const std::string& body) override { bodies.push_back(body); }

    std::vector<std::string> bodies;
};

struct SeenClipboard : Clipboard {
    bool SetText(const std::string& copied) override {
        text = copied;
        return true;
    }

    std::string text;
};

// Keeps the changes in the order they come, so that a focus lost and never given back shows up as
// well.
struct FocusWatcher : Component {
    void OnFocus(bool focused) override { changes.push_back(focused); }

    std::vector<bool> changes;
};

KeloMobileServices& Services() { return *KeloMobileServices::Ins(); }

// The delays of the reminders that a start schedules.
std::vector<std::string> StartAndSettle(Game& game) {
    game.MakeVeteran();
    game.EnterMenu();
    // The reminders are scheduled some time after the menu opens, so the events are read after six
    // seconds.
    game.Wait(6);
    return EventFields(game, "reminder", "after");
}

TEST(Analytics, DropsAllButTheLoginUntilItIsReadyAndKeepsNumbersApartFromTexts) {
    Game game;
    KeloAnalytics& analytics = *KeloAnalytics::Ins();
    analytics.LogEvent("EARLY");
    analytics.LogEvent("EARLY", "NUMBER", 1);
    analytics.LogEvent("EARLY", "TEXT", "1");
    analytics.LogEvent_Login();
    // Readiness comes with a frame: what was logged before it is gone, except for the login.
    game.Frames(1);
    analytics.LogEvent("PLAIN");
    analytics.LogEvent("CHAMPS", "AI", 1);
    analytics.LogEvent("RANKING", "MODE", "1");

    std::ifstream file(Application::DataFolder() / "analytics.log");
    std::vector<std::string> lines;
    // Drops everything up to the first comma, which leaves the event and its fields without the
    // part that differs from run to run.
    for (std::string line; std::getline(file, line);) lines.push_back(line.substr(line.find(',') + 1));
    // The type of the argument survives: the number 1 is written bare and the text in quotes.
    EXPECT_THAT(lines, ElementsAre(R"("event":"login"})", R"("event":"PLAIN"})", R"("event":"CHAMPS","AI":1})",
                                   R"("event":"RANKING","MODE":"1"})"));
}

TEST(Analytics, KeepsNoMoreThanTwoFullFiles) {
    TempFolder folder;
    LocalAnalytics analytics(folder.Path() / "events");
    // The names alone make 1,000,000 characters. The total must stay above one file's limit, so
    // older events are kept beside the newest, and within two limits, so they do not pile up.
    for (int i = 0; i < 1000; ++i) analytics.Send(std::string(1000, 'E'), {});
    uintmax_t total = 0;
    for (const auto& file : fs::directory_iterator(folder.Path())) total += file.file_size();
    EXPECT_GT(total, LocalAnalytics::kFileLimit);
    EXPECT_LE(total, 2 * LocalAnalytics::kFileLimit);
}

TEST(Reminders, AStartSchedulesTheSeriesOnceAndEachIsShownWhenDue) {
    Game game;
    Installed<SeenNotifications> desktop;
    const auto attendance_in_23_hours = testing::StartsWith("8279");
    // 23 hours are 82800 seconds; the delay is some seconds less because the start itself takes
    // time. The next two lie 86400 seconds apart, a day, and the last four 604800, a week.
    EXPECT_THAT(StartAndSettle(game), ElementsAre(attendance_in_23_hours, "86341", "172741", "259170", "604770",
                                                  "1213170", "1817970", "2422770", "3027570"));
    Services().ResetNormalNotifications();
    game.Wait(2);
    EXPECT_THAT(game.EventNames("reminder"), IsEmpty());

    // A fraction of a second is cut off, not rounded: 5000.7 becomes 5000. The second call adds a
    // reminder and does not replace the first.
    Services().PushLocalNotification_CoinBombBoxAvailable(5000.7);
    Services().PushLocalNotification_CoinBombBoxAvailable(10800);
    EXPECT_THAT(EventFields(game, "reminder", "after"), ElementsAre("5000", "10800"));
    // With the second of waiting this makes 4999, just short of the first box reminder.
    game.ShiftClock(4998);
    game.Wait(1);
    EXPECT_THAT(desktop.bodies, IsEmpty());
    // About 87800 seconds have now passed since the start settled. That is beyond both boxes, at
    // 5000 and 10800, and the first two of the series, at about 82790 and 86341, but well before
    // the third at 172741.
    game.ShiftClock(23 * kHour);
    game.Wait(1);
    const std::string box = "Open up the explosive Coin Bomb Box!";
    const std::string daily = "Log in to the game now to get your daily reward.";
    EXPECT_THAT(desktop.bodies, testing::UnorderedElementsAre(box, box, daily, daily));
}

TEST(Reminders, OutliveTheRunUntilASignedInStartReplacesThem) {
    TempFolder data;
    RunInChild([&] {
        // The child has ended before the next game starts, so whatever that one knows of these
        // reminders comes from the folder.
        Game first({.driver = {.data = data.Path()}});
        StartAndSettle(first);
    });
    Game game({.driver = {.data = data.Path(), .now = "2030-01-02 18:00:00"}});
    Installed<SeenNotifications> desktop;
    game.SetService("sign-in", "silent");
    game.Wait(35);
    EXPECT_THAT(desktop.bodies, IsEmpty()) << "the first fell due while the game was closed";
    game.ShiftClock(24 * kHour);
    game.Frames(1);
    EXPECT_EQ(desktop.bodies.size(), 1u);

    Services().ResetNormalNotifications();
    EXPECT_THAT(EventFields(game, "reminder", "count"), ElementsAre("6"));
}

TEST(Reminders, SwitchedOffTheyAreCancelledAtTheStartAndNoneIsAdded) {
    Game game({.prefs = {{"SETTING_NOTIFICATION_ON", false}}});
    Installed<SeenNotifications> desktop;
    game.Boot();
    Reminders::Get().Schedule(std::chrono::hours(1), {.body = "from before"});
    // Takes the event of the reminder just scheduled, which would otherwise appear among those of
    // the start.
    game.Events();
    EXPECT_THAT(StartAndSettle(game), IsEmpty());
    Services().PushLocalNotification_AttendanceAvailable(60);
    // 1000 hours are 3,600,000 seconds, past the longest delay of the usual series, so silence
    // here means that nothing is pending, not that it is still to come.
    game.ShiftClock(1000 * kHour);
    game.Frames(1);
    EXPECT_THAT(desktop.bodies, IsEmpty());

    // These two calls schedule their short reminders even with the setting off.
    Services().InitLocalNotification();
    Services().Test_StartLocalNotification();
    EXPECT_THAT(EventFields(game, "reminder", "after"), ElementsAre("10", "20", "30", "3", "10", "15"));
}

class Sharing : public testing::TestWithParam<Edition> {};

TEST_P(Sharing, CopiesTheLinksOfThisEditionAndTakesTheFocusMeanwhile) {
    Game game = AtMainMenu({.driver = {.edition = GetParam()}});
    Installed<SeenClipboard> clipboard;
    const auto& watcher = Scene::Root().Child("watcher").Add<FocusWatcher>();
    const std::string edition = GetParam() == Edition::kPaid ? "paid" : "free";
    const std::string nickname = "\n" + Texts().NICKNAME + " : Player";
    // The argument of SharingText_FriendRecommendation picks the link, 1 for Android and 2 for
    // iOS, and the nickname follows on a line of its own. The other two shares carry no nickname.
    const std::pair<Action, std::string> shares[] = {
        {[] { Services().StartRoutine(Services().SharingGame_URL()); }, "https://brakko.example/android/" + edition},
        {[] { Services().StartRoutine(Services().SharingGame_Image()); },
         Texts().APP_NAME + " - store://brakko.example/" + edition},
        {[] { Services().SharingText_FriendRecommendation(1); },
         "https://brakko.example/android/" + edition + nickname},
        {[] { Services().SharingText_FriendRecommendation(2); }, "https://brakko.example/ios/" + edition + nickname},
    };
    for (const auto& [share, copied] : shares) {
        share();
        game.Click("share.close");
        EXPECT_EQ(clipboard.text, copied);
    }
    // Four shares, each losing the focus once and getting it back when closed, make eight changes.
    EXPECT_THAT(watcher.changes, ElementsAre(false, true, false, true, false, true, false, true));
}

INSTANTIATE_TEST_SUITE_P(Editions, Sharing, testing::Values(Edition::kFree, Edition::kPaid));

TEST(SharedPicture, IsSavedAsAnAnimatedGifOrReportedMissing) {
    Game game = AtMainMenu();
    Services().StartRoutine(Services().SharingGame_Image());
    game.Click("share.close");
    GifFileType* gif = DGifOpenFileName((Application::DataFolder() / "Shared/share_brakko_gif.gif").c_str(), nullptr);
    // Stops the test here on failure, as the calls below need an open file.
    ASSERT_NE(gif, nullptr);
    // Opening reads just the header; the images are counted while the rest is read.
    EXPECT_EQ(DGifSlurp(gif), GIF_OK);
    EXPECT_GT(gif->ImageCount, 1);
    DGifCloseFile(gif, nullptr);

    // The copy saved above still exists, yet the missing source must be reported instead of
    // passing the old copy off as a new one.
    fs::remove(Application::DataFolder() / "Resources/share_brakko_gif.gif");
    Services().StartRoutine(Services().SharingGame_Image());
    game.WaitFor("share.close");
    EXPECT_TRUE(game.Shows("could not be saved"));
}

}  // namespace

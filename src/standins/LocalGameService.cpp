/*
 * Plays the part of a game service with an account, achievements and a leaderboard held in the
 * preferences. SignIn posts its answer and, if accepted, OpenAccount settles the id and name and
 * makes a token; a token that is not empty is what counts as signed in. Reports are logged in
 * either state but stored only when signed in, under keys that contain the account's id. The two
 * Show methods read those keys back into a sheet on the shared screen.
 */
#include "standins/LocalGameService.h"

#include <fmt/format.h>
#include <pwd.h>
#include <unistd.h>

#include <random>

#include "platform/Config.h"
#include "platform/Engine.h"
#include "platform/Format.h"
#include "platform/Outward.h"
#include "platform/Prefs.h"

namespace {

constexpr char kIdKey[] = "GAME_SERVICE/ID";
constexpr char kNameKey[] = "GAME_SERVICE/NAME";
constexpr double kComplete = 100;

struct AchievementRow {
    const char* title;
    // Each goal is an achievement of its own, so the table uses up sixteen configured ids, four to
    // a row.
    std::array<int, 4> goals;
};

// In the order of the configured ids.
constexpr AchievementRow kAchievements[] = {
    {"Best hits", {10, 30, 100, 300}},
    {"Best combo", {3, 30, 100, 200}},
    {"Total hits", {100, 1000, 10'000, 100'000}},
    {"Total coins", {1, 1000, 10'000, 1'000'000}},
};

// The server knows an account by its id alone, so it must not be guessable.
std::string RandomText() {
    // Four 32-bit numbers at eight hex digits each give 32 characters.
    std::random_device random;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
}

std::string SystemUserName() {
    // getpwuid returns null when the user has no entry, which is tested before the name is read.
    const passwd* user = getpwuid(getuid());
    return user && *user->pw_name ? user->pw_name : "Player";
}

void AddBadge(Node& sheet, Vec2 at, int goal, bool earned) {
    Image(sheet, "badge",
          {.at = at, .sprite = earned ? kYellow : kGray, .size = {42, 18}, .color = earned ? kWhite : kDimText});
    Label(sheet, earned ? "earned" : "locked",
          {.at = at, .size = kSmall, .box = {38, 0}, .color = earned ? kWhite : kDimText, .text = Grouped(goal)});
}

}  // namespace

bool LocalGameService::SignIn(SignInResult on_result) {
    // True means only that the request was taken; in this case on_result is never called.
    if (answer == Answer::kNever) return true;
    // The answer is fixed at the time of the request, so changing it afterwards affects only later
    // sign-ins.
    Engine::Post([this, on_result, accepted = answer == Answer::kAccept] {
        if (accepted) OpenAccount();
        if (on_result) on_result(accepted, accepted ? "" : "The sign-in was refused");
    });
    return true;
}

void LocalGameService::OpenAccount() {
    // An id given to the constructor skips this block: that account is not written to the
    // preferences, and an empty name stays empty.
    if (id_.empty()) {
        id_ = Prefs::GetString(kIdKey, RandomText());
        if (name_.empty()) name_ = Prefs::GetString(kNameKey, SystemUserName());
        // Writing both back keeps a newly made id for the next run, and lets a name given without
        // an id replace the stored one.
        Prefs::SetString(kIdKey, id_);
        Prefs::SetString(kNameKey, name_);
    }
    token_ = RandomText();
}

void LocalGameService::ReportAchievement(const std::string& id, double percent) {
    Outward::Log("achievement", id, {{"percent", percent}});
    // Partial progress is only logged; what is stored is a plain yes at 100 percent.
    if (IsSignedIn() && percent >= kComplete) Prefs::SetBool(KeyOf(id), true);
}

void LocalGameService::ReportScore(const std::string& leaderboard_id, int64_t score) {
    Outward::Log("leaderboard", leaderboard_id, {{"score", score}});
    const std::string key = KeyOf(leaderboard_id);
    if (IsSignedIn() && score > Prefs::GetLong(key)) Prefs::SetLong(key, score);
}

void LocalGameService::ShowAchievements() {
    Node& sheet = OpenSheet("Achievements");
    const auto& ids = Config::List("game_service.achievements");
    size_t index = 0;
    for (float y = 33; const auto& [title, goals] : kAchievements) {
        Image(sheet, "row", {.at = {0, y}, .sprite = "ui_inset", .size = {248, 22}});
        Label(sheet, "title", {.at = {-119, y}, .box = {58, 0}, .align = Align::kLeft, .text = title});
        for (float x = -34; const int goal : goals) {
            // The index runs on across rows, so the third goal of the third row takes id 10. Goals
            // beyond the end of the configured list show as locked.
            AddBadge(sheet, {x, y}, goal, IsSignedIn() && index < ids.size() && Prefs::GetBool(KeyOf(ids[index])));
            x += 45;
            ++index;
        }
        y -= 24;
    }
}

void LocalGameService::ShowLeaderboard() {
    Node& sheet = OpenSheet("Leaderboard");
    const int64_t best = IsSignedIn() ? Prefs::GetLong(KeyOf(Config::Text("game_service.leaderboard"))) : 0;
    Image(sheet, "well", {.at = {0, -3}, .sprite = "ui_inset", .size = {248, 94}});
    Label(sheet, "board", {.at = {0, 22}, .color = kDimText, .text = "Most hits on this computer"});
    Label(sheet, "best",
          {.at = {0, -6}, .size = 2 * kHuge, .color = kGoldText, .text = best > 0 ? Grouped(best) : "-"});
}

Node& LocalGameService::OpenSheet(const std::string& title) {
    const Action close = [this] { screen_.Close(); };
    Node& sheet = screen_.OpenWindow("game-service", title, {268, 156}, close);
    const std::string who = IsSignedIn() ? name_ : "Not signed in";
    Label(sheet, "account", {.at = {0, 55}, .box = {240, 0}, .color = kGoldText, .text = who}).markup = false;

    Button(sheet, "game-service.close", {.at = {0, -62}, .look = kBlue, .text = "Close", .key = Key::kEnter}, close);
    return sheet;
}

/*
 * Brings the real game to a known state and plays it through named buttons, reading back labels,
 * events and the state of the play. Preferences come first: the constructor stores the test's own,
 * MakeVeteran fills the gaps, and only then do EnterMenu and StartPlay touch the screen. Waiting
 * goes through WaitUntil, which boots the game and runs its frames. The chosen slots in bags_ are
 * used up from the front, first by StartPlay and then by PressButtons as hits land.
 */
#include "support/Game.h"

#include <cstdlib>
#include <set>

#include "game/data/DB_PlayerGameData.h"
#include "game/gameplay/SC_PlayController.h"
#include "game/gameplay/SC_Player.h"
#include "game/gameplay/SC_PlayerController.h"
#include "platform/Assets.h"

namespace {

const PrefValues kVeteranProfile = {
    {"NEWBIE_STAGE", 3},   {"HIT_TOP", 50},     {"PLAYING_TOTAL_COUNT_NORMAL", 10},
    {"FIRST_GIFT_BOX", 2}, {"GAME_REVIEW", 10}, {"DIFF_TIME_EVENT_BOX_CLIENT_AND_SERVER_TIME", 0.0},
};

const PrefValues kVeteranDevice = {
    {"MANUAL_ANOTHER_MODE", 1},
    {"MANUAL_ATTENDANCE_OPEN", 2},
    {"MANUAL_FIRST_IN_STYLE", 1},
    {"MANUAL_START_PLAY_REAL", 1},
    {"MANUAL_TIME_EVENT_BOX_OPEN", 1},
    {"iFlagTutorialV3_RealPlay", 1},
    {"SHOP_BENEFIT_POPUP_BEFORE_TIME", 1e12},
};

constexpr int kLoginStateGuest = 2;

void FailOnMissingAssets() {
    // The set lives on inside the callback, so a name that is asked for again and again fails the
    // test once.
    Assets::OnMissing([seen = std::set<std::string>()](std::string_view kind, std::string_view name) mutable {
        if (seen.emplace(name).second) ADD_FAILURE() << "missing " << kind << " \"" << name << '"';
    });
}

std::string AccountOf(const GameSetup& setup) {
    // An account of "ann:pw" gives "ann". Without a colon, find returns npos and substr keeps the
    // whole text. The paid edition then makes it "ann_P".
    const std::string id = setup.guest ? "GUEST_ID" : setup.driver.account.substr(0, setup.driver.account.find(':'));
    return setup.driver.edition == Edition::kPaid ? id + "_P" : id;
}

[[noreturn]] void GiveUp(Game& game, const std::string& awaited) {
    throw DriverError("waited in vain for " + awaited + "; the screen shows " + testing::PrintToString(game.Texts()));
}

// Nothing is checked for null here, so call it only once a play is running.
SC_PlayerController& OwnRun() { return *SC_PlayController::Ins()->playerController_1; }

}  // namespace

Game::Game(const GameSetup& setup)
    : Driver(setup.driver),
      account_(AccountOf(setup)),
      started_at_(setup.driver.now),
      guest_(setup.guest),
      bags_(setup.bags) {
    FailOnMissingAssets();
    if (guest_) Prefs::SetInt("BEFORE_LOGIN_STATE", kLoginStateGuest);
    for (const auto& [key, value] : setup.prefs) Prefs::Set(key, value);
    // Stored after the device's values, so the profile wins where both name the same full key.
    for (const auto& [key, value] : setup.profile) Prefs::Set(ProfileKey(key), value);
}

void Game::MakeVeteran() {
    PrefValues values = kVeteranDevice;
    values[ProfileKey("ATTENDANCE_DATETIME_V1")] = started_at_;
    for (const auto& [key, value] : kVeteranProfile) values[ProfileKey(key)] = value;
    for (const auto& [key, value] : values) {
        // Keeps what the constructor stored: a test that sets HIT_TOP to 0 doesn't get the
        // veteran's 50.
        if (!Prefs::HasKey(key)) Prefs::Set(key, value);
    }
}

void Game::EnterMenu() {
    if (guest_) {
        Click("title.guest");
        Click("popup.ok");
    } else {
        Click(FindButton("title.sign-in") ? "title.sign-in" : "title.start");
    }
    const auto takes_touches = [this] {
        // Any reachable button will do, also one of a popup that lies over the menu; the steps
        // below then close it.
        return DB_PlayerGameData::InitFinished && std::ranges::any_of(Buttons(), &SeenButton::reachable);
    };
    if (!WaitUntil(takes_touches)) GiveUp(*this, "the main menu");
    if (FindButton("popup.cancel")) Click("popup.cancel");
    if (FindButton("attendance.close")) Click("attendance.close");
    Wait(0.5);
}

void Game::StartPlay() {
    Click("menu.start");
    if (!WaitUntil([this] { return Track().running; })) GiveUp(*this, "the play to begin");
    if (bags_.empty()) return;
    SC_PlayerController& run = OwnRun();
    run.DisableAllSandbags();
    run.SANDBAG_POS_NEXT = bags_[0];
    run.GenerateSandbag(0, bags_.size() > 1 ? bags_[1] : SC_PlayerController::kAnySlot, false);
    run.player->Set_Character_Good_Side();
    // The first slot went in through SANDBAG_POS_NEXT and the second as the argument, so {3, 5, 2}
    // leaves {2} for PressButtons. The min covers a list of one.
    bags_.erase(bags_.begin(), bags_.begin() + std::min<ptrdiff_t>(2, std::ssize(bags_)));
    WaitFor("play.punch");
}

bool Game::WaitUntil(const std::function<bool()>& condition, double seconds) {
    Boot();
    // Time is counted in frames, not by the clock: 20 seconds are 1200 frames. The condition is
    // checked before the first frame and again after the last, so even zero seconds give it one
    // look.
    for (int frames = RoundToInt(seconds * 60); !condition(); --frames) {
        if (frames <= 0 || Exited()) return false;
        Frames(1);
    }
    return true;
}

void Game::WaitFor(std::string_view button, double seconds) {
    Rect last;
    const auto at_rest = [&] {
        constexpr float kPixelsAFrame = 2;  // a button may bob or pulse
        const auto seen = FindButton(button);
        if (!seen || !seen->reachable) return false;
        // The exchange stores this frame's place and yields the one seen before, so the button
        // must move less than 2 pixels between two looks. The first look compares with a default
        // Rect and normally fails.
        return (std::exchange(last, seen->rect).Centre() - seen->rect.Centre()).Length() < kPixelsAFrame;
    };
    if (!WaitUntil(at_rest, seconds)) GiveUp(*this, "the button " + std::string(button));
}

void Game::Click(std::string_view button) {
    WaitFor(button);
    Tap(button);
}

bool Game::CanTap(std::string_view button) {
    const auto seen = FindButton(button);
    return seen && seen->reachable;
}

bool Game::Shows(std::string_view text) {
    return std::ranges::any_of(Texts(), [&](const std::string& shown) { return shown.find(text) != shown.npos; });
}

std::vector<std::string> Game::Texts() {
    std::vector<std::string> texts;
    for (const SeenLabel& label : Labels()) texts.push_back(label.text);
    return texts;
}

std::string Game::TextOf(std::string_view label) {
    const auto labels = Labels();
    const auto found = std::ranges::find(labels, label, &SeenLabel::name);
    return found == labels.end() ? "" : found->text;
}

std::vector<std::string> Game::EventNames(std::string_view kind) {
    std::vector<std::string> names;
    for (const Json& event : Events()) {
        if (event["kind"].AsText() == kind) names.push_back(event["name"].AsText());
    }
    return names;
}

void Game::PressButtons(std::string_view presses, double seconds_apart) {
    for (const char press : presses) {
        const int hits = Track().hits;
        Tap(press == 'M' ? "play.move" : "play.punch");
        Wait(seconds_apart);
        // Only a press that raised the hit count uses up a slot. With {2, 4} left, a move changes
        // nothing, and the next hit makes 2 the coming slot and leaves {4}. The count is read
        // after the wait, which gives the punch time to land.
        if (bags_.empty() || Track().hits == hits) continue;
        OwnRun().SANDBAG_POS_NEXT = bags_.front();
        bags_.erase(bags_.begin());
    }
}

void Game::ScoreHits(int hits, double seconds_apart) {
    constexpr int kMostPressesAHit = 8;
    const int goal = Track().hits + hits;
    // Three hits allow 24 presses. The goal is tested before the budget, so a hit on the very last
    // press still counts.
    for (int presses = hits * kMostPressesAHit; Track().hits < goal; --presses) {
        if (presses == 0 || Track().dead) GiveUp(*this, "hit " + std::to_string(Track().hits + 1));
        PressButtons(IsBagInReach() ? "P" : "M", seconds_apart);
    }
}

void Game::Miss() { PressButtons(IsBagInReach() ? "M" : "P"); }

bool Game::IsBagInReach() {
    const TrackState track = Track();
    // The bag must be in a neighbouring slot: from slot 2 a punch reaches 1 and 3, but not 2
    // itself.
    return std::abs(track.slot - track.bag) == 1;
}

Game AtMainMenu(const GameSetup& setup) {
    Game game(setup);
    game.MakeVeteran();
    game.EnterMenu();
    game.Events();
    return game;
}

Game StartedPlay(const GameSetup& setup) {
    GameSetup in_mode = setup;
    // This replaces a PLAY_MODE given in the profile, while emplace below keeps a record that the
    // test chose. A HIT_TOP of 100 added here also outlasts MakeVeteran, which skips stored keys.
    in_mode.profile["PLAY_MODE"] = setup.mode;
    // The records that unlock the later modes.
    if (setup.mode == SC_PlayController::PLAY_MODE_ASSAULT) in_mode.profile.emplace("MODE_JABJAB_HIT_TOP_V3", 30);
    if (setup.mode == SC_PlayController::PLAY_MODE_100HITS) in_mode.profile.emplace("HIT_TOP", 100);
    Game game = AtMainMenu(in_mode);
    game.StartPlay();
    game.Events();
    return game;
}

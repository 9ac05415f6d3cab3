/*
 * Walks a new player's way from the first menu to the first play that counts, pressing whatever
 * the screen asks for. FollowTheRoad repeats this turn by turn: AskedFor picks a button from what
 * can be tapped now, the hook may look on or step in, and then the button is tapped. kRoad lists
 * the presses of an undisturbed walk and also sets how many moments the back key is tried at. The
 * later tests start in the middle by seeding NEWBIE_STAGE, the number of steps already done.
 */
#include "Collection.h"
#include "game/collection/UIManualStyle.h"
#include "game/frame/KeloConfig.h"
#include "game/gameplay/PlaceController.h"
#include "game/gameplay/SC_Player.h"
#include "game/gameplay/SC_PlayerController.h"
#include "platform/CameraFilters.h"
#include "platform/DrawList.h"

using testing::Contains;

namespace {

Game NewPlayer(const GameSetup& setup = {}) {
    Game game(setup);
    game.EnterMenu();
    return game;
}

// The plays of the steps run on the same track, so a running track is not enough: it must not be
// practice either.
bool IsInOrdinaryPlay(Game& game) { return game.Track().running && !Play().IsPractice(); }

// The button that the screen asks for, or none while there is only something to watch.
std::optional<std::string> AskedFor(Game& game) {
    // The stage counts the steps that are done, so stage 1 asks for "newbie.step-2".
    const std::string step = "newbie.step-" + std::to_string(Profile().NEWBIE_CURRENT_STAGE() + 1);
    const TrackState track = game.Track();
    // Popups come first, as they lie over the rest. A question with two answers is declined and a
    // lone OK is pressed.
    if (game.CanTap("popup.ok")) return game.CanTap("popup.cancel") ? "popup.cancel" : "popup.ok";
    // Punches only from the slot next to the bag: with the bag in slot 3, slot 2 punches and slot
    // 1 moves on.
    if (track.running && game.CanTap("play.move"))
        return std::abs(track.slot - track.bag) == 1 ? "play.punch" : "play.move";
    for (const std::string& button :
         {step, std::string("guide.complete"), std::string("tour.next"), std::string("end.leave")}) {
        if (game.CanTap(button)) return button;
    }
    std::vector<SeenButton> buttons = game.Buttons();
    std::erase_if(buttons, std::not_fn(&SeenButton::reachable));
    // Where the screen leaves a single button within reach, that is the one it asks for.
    // "shop.gift" and "tab.collection" are found this way. During a play a lone button is no
    // request.
    if (buttons.size() == 1 && !track.running) return buttons[0].name;
    return game.CanTap("menu.start") ? std::optional("menu.start") : std::nullopt;
}

// Does what the screen asks until a play begins that counts. Returns the presses, other than those of the plays.
// `interfere` may do something in place of a press, and then answers true.
std::vector<std::string> FollowTheRoad(Game& game, const std::function<bool(size_t press)>& interfere = {}) {
    // At a quarter of a second each, this allows at least 150 seconds of the game. A road that is
    // stuck then ends with a failure and does not hang.
    constexpr int kMostTurns = 600;
    std::vector<std::string> presses;
    for (int turn = 0; turn < kMostTurns && !IsInOrdinaryPlay(game); ++turn) {
        game.Wait(0.25);
        const auto button = AskedFor(game);
        // The play that counts may have begun during the wait, so it is asked again before a tap
        // could go into it. Presses within plays do not raise the number given to `interfere`, so
        // it can get the same number several times.
        if (!button || IsInOrdinaryPlay(game) || (interfere && interfere(presses.size()))) continue;
        game.Tap(*button);
        if (!button->starts_with("play.")) presses.push_back(*button);
    }
    EXPECT_TRUE(IsInOrdinaryPlay(game)) << "stuck after " << testing::PrintToString(presses) << " at "
                                        << testing::PrintToString(game.Texts());
    return presses;
}

const std::vector<std::string> kRoad = {
    "newbie.step-1", "popup.ok",       "guide.complete", "popup.ok",  // each step: its briefing, and its reward
    "newbie.step-2", "popup.ok",       "popup.ok",                    //
    "newbie.step-3", "popup.ok",       "popup.ok",                    //
    "shop.gift",     "tab.collection", "tour.next",      "tour.next",
    "tour.next",     "tour.next",      "popup.ok",       "menu.start",
};

class NewPlayersRoad : public testing::TestWithParam<Edition> {};

}  // namespace

TEST_P(NewPlayersRoad, LeadsToTheFirstOrdinaryPlay) {
    Game game = NewPlayer({.driver = {.edition = GetParam()}});
    const int first_coins = Profile().COIN();
    EXPECT_EQ(FollowTheRoad(game), kRoad);
    EXPECT_EQ(Profile().GetTotal_My_Character(), 2) << "the first gift is a character";
    // The three steps pay 30, 70 and 150, which makes 250, and the gift costs its price once.
    EXPECT_NEAR(Profile().COIN(), first_coins + 250 - KeloConfig::SHOP_GACHA_COST, 5) << "a few lie on the track";
    // Hits made in the plays of the steps must not become a record.
    EXPECT_EQ(Profile().HIT_TOP(), 0);
    // The last step may be played at another place, as TheRoadEndsNearThePlayersHome shows. By now
    // the player's own has to be back.
    EXPECT_EQ(PlaceController::Ins()->currentGeneratedPlaceIndex, Profile().CURRENT_PLACE_INDEX);
    EXPECT_THAT(game.EventNames("analytics"),
                testing::IsSupersetOf({"NEWBIE_STAGE_CLEAR_1", "NEWBIE_STAGE_CLEAR_2", "NEWBIE_STAGE_CLEAR_3"}));
}

INSTANTIATE_TEST_SUITE_P(Editions, NewPlayersRoad, testing::Values(Edition::kFree, Edition::kPaid));

class BackKeyOnTheRoad : public testing::TestWithParam<std::tuple<Edition, size_t>> {};

TEST_P(BackKeyOnTheRoad, NeverLocksTheGameOrPaysTwice) {
    const auto [edition, at_press] = GetParam();
    Game game = NewPlayer({.driver = {.edition = edition}});
    const int first_coins = Profile().COIN();
    bool pressed = false;
    FollowTheRoad(game, [&](size_t press) {
        // The exchange is reached only at the wanted press and lets the back key through once,
        // even if the same number comes again.
        if (press != at_press || std::exchange(pressed, true)) return false;
        PressBack(game);
        return true;
    });
    // Fails if the road ended before the wanted press, since then nothing was tested.
    EXPECT_TRUE(pressed);
    EXPECT_EQ(Profile().NEWBIE_CURRENT_STAGE(), 3);
    // The back key may lead past the gift, so its price is missing only if it was drawn.
    const int spent = Profile().GACHA_RANDOM_USING_COUNT() > 0 ? KeloConfig::SHOP_GACHA_COST : 0;
    EXPECT_NEAR(Profile().COIN() + spent, first_coins + 250, 10);
    EXPECT_FALSE(Scene::Find<UIManualStyle>());
}

// The range ends before the size of kRoad: 18 presses in two editions make 36 cases, with the back
// key at presses 0 to 17.
INSTANTIATE_TEST_SUITE_P(AtEachPress, BackKeyOnTheRoad,
                         testing::Combine(testing::Values(Edition::kFree, Edition::kPaid),
                                          testing::Range<size_t>(0, kRoad.size())));

// Of what is drawn now, the entries of this kind in drawing order; with a name, only the widgets of that name.
template <class Kind>
std::vector<const DrawList::Entry*> Drawn(const DrawList& list, std::string_view name = {}) {
    std::vector<const DrawList::Entry*> drawn;
    for (const DrawList::Entry& entry : list.Entries()) {
        auto* kind = dynamic_cast<Kind*>(entry.drawable);
        if (!kind) continue;
        // Only widgets are looked up by name. For other kinds, such as a filter, the name has no
        // effect.
        if constexpr (std::is_base_of_v<Widget, Kind>) {
            if (!name.empty() && kind->GetNode().name != name) continue;
        }
        // The result points into the list, so the list must outlive it.
        drawn.push_back(&entry);
    }
    return drawn;
}

// The flash of the first gift lights the game while the coach speaks, and the coach's words stay in front of it. The
// hand of the Collection's tour points at each tab without hiding the names of the items below it.
TEST_P(NewPlayersRoad, ItsGuidesCanBeReadAndTheirHandsHideNoName) {
    Game game = NewPlayer({.driver = {.edition = GetParam()}});
    int flashes_seen = 0, hands_seen = 0;
    FollowTheRoad(game, [&](size_t) {
        const DrawList list;
        const auto flashes = Drawn<FlashFilter>(list);
        for (const DrawList::Entry* bubble : Drawn<ImageWidget>(list, "bubble")) {
            // Both pointers lead into the same entries, which stand in drawing order, so the lower
            // one is drawn first and lies behind.
            for (const DrawList::Entry* flash : flashes) EXPECT_LT(flash, bubble) << "a flash over the coach";
            flashes_seen += !flashes.empty();
        }
        if (Ui().iMenu_Current != UI_Controller::MENU_STYLE) return false;
        for (const DrawList::Entry* glove : Drawn<ImageWidget>(list, "glove")) {
            // From design pixels to the window's, in which the labels are seen.
            const float scale = static_cast<float>(Application::Device().screen_width) / kScreenSize.x;
            const Rect drawn = glove->ScreenRect(*static_cast<ImageWidget*>(glove->drawable));
            const Rect hand{drawn.x * scale, drawn.y * scale, drawn.w * scale, drawn.h * scale};
            ++hands_seen;
            for (const SeenLabel& label : game.Labels()) {
                EXPECT_FALSE(label.name.ends_with(" name") && label.rect.Overlaps(hand)) << label.text;
            }
        }
        return false;
    });
    // Shows that the checks above really had a flash and a hand to look at. Without them the walk
    // would pass unseen.
    EXPECT_GT(flashes_seen, 0);
    EXPECT_GT(hands_seen, 0);
}

TEST(NewbiePanel, OffersOnlyTheCurrentStepAndTheSettings) {
    Game game = NewPlayer({.profile = {{"NEWBIE_STAGE", 1}}});
    EXPECT_THAT(game.Texts(), testing::IsSupersetOf({"1. Complete", "2. Journey", "3. Arrival", "+70", "+150"}));
    // The reward of the finished step is no longer offered, while those of the other two are.
    EXPECT_FALSE(game.Shows("+30"));
    for (const char* button : {"menu.start", "tab.shop", "status.manual"}) EXPECT_FALSE(game.CanTap(button)) << button;
    game.Click("newbie.step-1");
    EXPECT_FALSE(game.Shows(Texts().NEWBIE_STEP_LOCKED)) << "a step that is done";
    game.Click("newbie.step-3");
    EXPECT_TRUE(game.Shows(Texts().NEWBIE_STEP_LOCKED)) << "a step that lies ahead";
    EXPECT_FALSE(game.FindButton("popup.ok"));

    for (const char* button :
         {"status.settings", "settings.language", "language.FRA", "language.close", "settings.close"})
        game.Click(button);
    // Texts() already speaks the new language here, so the open panel must have renamed its steps
    // as well.
    EXPECT_THAT(game.Texts(), Contains("2. " + Texts().NEWBIE_JOURNEY));
}

TEST(NewbiePanel, IsSkippedWithEnoughCoinsOrAGift) {
    // 250 coins are as much as the three steps pay together, 30 + 70 + 150. Either profile counts
    // as through with all of them.
    for (const PrefValues& profile : {PrefValues{{"USER_COIN", 250}}, PrefValues{{"GACHA_RANDOM_USING_COUNT", 1}}}) {
        RunInChild([&] {
            Game game = NewPlayer({.profile = profile});
            EXPECT_FALSE(game.FindButton("newbie.step-1"));
            EXPECT_EQ(game.ProfileInt("NEWBIE_STAGE"), 3);
        });
    }
}

TEST(NewbiePanel, ARetriedStepPaysNothing) {
    Game game = NewPlayer({.profile = {{"NEWBIE_STAGE", 1}, {"USER_COIN", 100}}});
    game.Click("newbie.step-2");
    game.Click("popup.ok");
    for (int attempt = 0; attempt < 2; ++attempt) {
        ASSERT_TRUE(game.WaitUntil([&] { return game.Track().running && game.CanTap("play.move"); }));
        game.ScoreHits(5);
        // 100 coins and the 70 of the second step. The retry must leave it at 170 and not make it
        // 240. A few coins may come from the track.
        EXPECT_NEAR(Profile().COIN(), 170, 5);
        PressBack(game);
        game.Click(attempt == 0 ? "end.retry" : "end.leave");
    }
    game.WaitFor("newbie.step-3");
}

// Only its OK can be pressed while a briefing is read, so the play that it tells of waits for it to be closed.
TEST(NewbiePanel, AStepsPlayBeginsWhenItsBriefingIsClosed) {
    const std::pair<int, bool> kClosings[] = {{2, false}, {3, true}};  // the step, and whether by the back key
    for (const auto& [step, by_back_key] : kClosings) {
        RunInChild([&] {
            // With the steps before it done, the wanted step is the current one and can be opened.
            Game game = NewPlayer({.profile = {{"NEWBIE_STAGE", step - 1}}});
            game.Click("newbie.step-" + std::to_string(step));
            // Long enough for a play that ran behind the briefing to be lost, which is why a dead
            // fighter is looked for too.
            game.Wait(20);
            EXPECT_FALSE(game.Track().running || game.Track().dead) << step;
            by_back_key ? PressBack(game) : game.Click("popup.ok");
            ASSERT_TRUE(game.WaitUntil([&] { return game.Track().running && game.CanTap("play.move"); })) << step;
            // The passion is still nearly full, so none of the time spent reading was taken from
            // the play.
            EXPECT_GT(game.Track().passion, 0.9) << step;
            // Step 2 is done with 5 hits and step 3 with 10.
            game.ScoreHits(step == 2 ? 5 : 10);
            EXPECT_TRUE(game.WaitUntil([&] { return Profile().NEWBIE_CURRENT_STAGE() == step; })) << step;
        });
    }
}

TEST(NewbiePanel, TheRoadEndsNearThePlayersHome) {
    Game game = NewPlayer({.driver = {.locale = "ja_JP"}, .profile = {{"NEWBIE_STAGE", 2}}});
    game.Click("newbie.step-3");
    // The locale chooses the place for this step. It is only shown, so the place kept in the
    // profile stays 0.
    EXPECT_EQ(PlaceController::Ins()->currentGeneratedPlaceIndex, 9);
    EXPECT_EQ(Profile().CURRENT_PLACE_INDEX, 0);
}

TEST(TrainerDemo, FailsOnceThenPlaysAndHandsOver) {
    Game game = NewPlayer();
    const auto close_languages = [&] {
        for (const char* button : {"status.settings", "settings.language", "language.close"}) game.Click(button);
    };
    const auto hear = [&](const std::string& message) {
        game.WaitFor("popup.ok");
        EXPECT_EQ(game.TextOf("message"), message);
        PressBack(game);
    };
    const SC_Player& fighter = *Play().playerController_1->player;
    // Has to be set before the languages are closed, because that is what starts the demo.
    KeloConfig::TUTORIAL_NEWBIE_TEACHER = 2;
    close_languages();
    EXPECT_FALSE(game.FindButton("settings.close"));
    // The demo borrows the player's fighter and puts character 27 on it. Once it is over,
    // character 0 must be back.
    EXPECT_EQ(fighter.CHARACTER_INDEX, 27);

    hear(Texts().TUTORIAL_TRAINER_MENTION_1);
    hear(Texts().TUTORIAL_TRAINER_MENTION_2);
    EXPECT_TRUE(game.Track().dead);
    hear(Texts().TUTORIAL_TRAINER_MENTION_3);
    hear(Texts().TUTORIAL_TRAINER_MENTION_4);
    EXPECT_GT(game.Track().hits, 10);
    EXPECT_EQ(fighter.CHARACTER_INDEX, 0);

    close_languages();  // only once a run
    game.Click("settings.close");
    // The demo must leave no trace on the road: the presses are the same as without it.
    EXPECT_EQ(FollowTheRoad(game), kRoad);
}

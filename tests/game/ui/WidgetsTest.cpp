// The widgets that every screen shares.

#include "game/rewards/UI_DailyQuest.h"
#include "game/ui/Shorthand.h"
#include "game/ui/SmallWidgets.h"
#include "game/ui/UI_ComboEffect.h"
#include "game/ui/UI_ContinueCounter.h"
#include "game/ui/UI_Gauge.h"
#include "game/ui/UI_Move_To_Target.h"
#include "game/ui/UI_PlayEndBoard.h"
#include "game/ui/UI_PopUp.h"
#include "game/ui/UI_Progressbar.h"
#include "game/ui/UI_Toast.h"
#include "platform/Layout.h"
#include "platform/ScreenReader.h"
#include "platform/Widgets.h"
#include "support/Game.h"

namespace {

using testing::IsEmpty;
using testing::IsSubsetOf;

// The popup shuts off the menu beneath it, and its answer opens another popup, so closing the
// first must not take the second down with it.
TEST(Popup, ShowsTheButtonsItIsGivenAndAnswersOnce) {
    Game game = AtMainMenu();
    int answers = 0;
    UI_PopUp* popup = UI_PopUp::MakePopUp()->showPopUp_OK_MID_CANCEL("Title", "First", {}, [&] {
        ++answers;
        UI_PopUp::MakePopUp_OK("Title", "Second");
    });
    EXPECT_FALSE(game.CanTap("menu.start"));
    for (const char* button : {"popup.ok", "popup.mid", "popup.cancel"}) EXPECT_TRUE(game.CanTap(button)) << button;
    // Both presses come before a frame has run, so the popup has to know by itself that it has
    // answered. Otherwise the count would be 2 and a second follow-up would open.
    popup->CLICK_MID();
    popup->CLICK_MID();
    game.Frames(1);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(game.TextOf("message"), "Second");
    EXPECT_FALSE(game.FindButton("popup.cancel"));
    game.Click("popup.ok");
    // The count of open popups has to come back to zero once the last one is closed.
    EXPECT_EQ(UI_PopUp::iPopUpCnt, 0);
}

TEST(Toast, IsReplacedUnlessForcedAndFadesAfterItsTime) {
    Game game = AtMainMenu();
    Ui().ShowToast("replaced", false);
    Ui().ShowToast("forced", 1, true);
    // A toast given one second is still up after 1.25 s and keeps out the next one; at 1.40 s it
    // has gone, so its fade ends between the two.
    game.Wait(1.25);
    Ui().ShowToast("dropped", true);
    EXPECT_EQ(game.TextOf("toast"), "forced");
    game.Wait(0.15);
    EXPECT_EQ(game.TextOf("toast"), "");

    Ui().SetTouchBlock(10, 0);
    // The later block replaces the longer one. If the ten seconds were kept, the tab would still
    // be dead half a second from now.
    Ui().SetTouchBlock(0.5f, 0);
    game.Tap("tab.shop");
    EXPECT_EQ(game.TextOf("toast"), Texts().TOUCH_BLOCK_CANNOT_CONTROL);
    game.Wait(0.5);
    EXPECT_TRUE(game.CanTap("tab.shop"));
}

// What of a window the toast's text lies over: its title, its message or its buttons.
std::vector<std::string> HiddenByToast(Game& game, std::string_view title, std::string_view buttons) {
    const std::vector<SeenLabel> labels = game.Labels();
    const auto toast = std::ranges::find(labels, "toast", &SeenLabel::name);
    // A missing toast is reported as an entry of its own, so a caller that expects nothing hidden
    // fails instead of passing with nothing measured.
    if (toast == labels.end()) return {"no toast"};
    std::vector<std::string> hidden;
    for (const SeenLabel& label : labels) {
        // An empty title matches no label, which lets a caller check its title some other way.
        const bool is_title = !title.empty() && label.text == title;
        if ((is_title || label.name == "message") && label.rect.Overlaps(toast->rect)) {
            hidden.push_back(is_title ? "title" : label.name);
        }
    }
    for (const SeenButton& button : game.Buttons()) {
        // The prefix limits the check to the window's own buttons, so those of the screen beneath
        // it don't count.
        if (button.name.starts_with(buttons) && button.rect.Overlaps(toast->rect)) hidden.push_back(button.name);
    }
    return hidden;
}

struct PoppingUp {
    const char* name;
    std::function<std::string(Game&)> open;  // answers the title
    const char* buttons;                     // the start of their names
    bool leaves_room = true;                 // else the toast keeps clear of only its title and buttons
    // Clicked in this order, so the window on top has to come first: the popup over the attendance
    // goes before the attendance itself.
    std::vector<const char*> closers = {"popup.cancel"};
};

// Answers the title it used, so that a case can pass it straight on as its own.
std::string Popup(const std::string& message) {
    UI_PopUp::MakePopUp()->showPopUp_OK_MID_CANCEL("Gym Fame Grade Increase", message, {});
    return "Gym Fame Grade Increase";
}

TEST(Toast, MovesClearOfWhatPopsUpAfterIt) {
    Game game = AtMainMenu();
    // The grade-up's message has four lines. The tallest popup leaves no room beside it.
    const std::string grade_up = "Reward : 70 Coins\nNew : Gloves\n(Fame Grade : 1 / 7)\n";
    const PoppingUp kWindows[] = {
        {"short popup", [](Game&) { return Popup("A line"); }, "popup."},
        {"grade-up", [&](Game&) { return Popup(grade_up); }, "popup."},
        {"tallest popup", [&](Game&) { return Popup(grade_up + grade_up + grade_up); }, "popup.", false},
        {"daily quests",
         [](Game& game) {
             game.Click("menu.daily");
             return Ui().uiDailyQuest->Label_DailyQuest_Title->PlainText();
         },
         "daily.",
         false,
         {"daily.close"}},
        {"popup over the attendance",
         [&](Game& game) {
             game.Click("menu.attendance");
             return Popup(grade_up);
         },
         "popup.",
         true,
         {"popup.cancel", "attendance.close"}},
    };
    // Each window is opened under a toast at the top and again under one at the bottom, ten
    // showings in all.
    for (const int position : {UI_Toast::TOAST_POSITION_TOP, UI_Toast::TOAST_POSITION_BOTTOM}) {
        for (const PoppingUp& window : kWindows) {
            // The toast goes up first and has two frames to itself, so it is already in place when
            // the window opens and has to move out of the way.
            Ui().ShowToast(position, "(Fame Grade 1) Gym Fame Increase!", 3, false);
            game.Frames(2);
            const std::string title = window.open(game);
            game.Wait(0.5);
            // No entry of the result is ever empty, so the empty string allows nothing at all. "no
            // toast" is in neither list and fails in both cases.
            const std::vector<std::string> allowed = {window.leaves_room ? "" : "message"};
            EXPECT_THAT(HiddenByToast(game, title, window.buttons), IsSubsetOf(allowed))
                << window.name << " " << position;
            for (const char* closer : window.closers) game.Click(closer);
            // Outlasts the toast's three seconds, so the next window doesn't meet the toast of
            // this one.
            game.Wait(3.5);
            // Stops the test at once, because the windows after this one are opened from the main
            // menu.
            ASSERT_TRUE(game.CanTap("menu.start")) << window.name;
        }
    }
}

// Opens a window in the midst of a frame, once the toast has had its own, as the end of a play does.
class OpensInAFrame : public Component {
public:
    std::function<void()> open;

protected:
    void OnFrame() override {
        // The field is emptied before the function runs, so it is called on one frame only and
        // later frames find nothing to do.
        if (open) std::exchange(open, nullptr)();
    }
};

// What the toast lies over, of the buttons that can be pressed and the labels with these texts or names.
std::vector<std::string> UnderToast(Game& game, const std::vector<std::string>& titles) {
    const std::vector<SeenLabel> labels = game.Labels();
    const auto toast = std::ranges::find(labels, "toast", &SeenLabel::name);
    if (toast == labels.end()) return {"no toast"};
    std::vector<std::string> under;
    for (const SeenLabel& label : labels) {
        // A title can be given by its text or, like "day 2", by whichever of text and name matches
        // it.
        const bool named = std::ranges::count(titles, label.text) || std::ranges::count(titles, label.name);
        if (named && label.rect.Overlaps(toast->rect)) under.push_back(label.text);
    }
    for (const SeenButton& button : game.Buttons()) {
        // Buttons of any screen count here, without a prefix, but one that cannot be reached is no
        // loss if the toast covers it.
        if (button.reachable && button.rect.Overlaps(toast->rect)) under.push_back(button.name);
    }
    return under;
}

// Every frame from the one on which a screen opens under a toast, until it has come to rest: the toast of a grade
// that a popup follows at the end of a play, the saved game's toast and a count of coins in the shop, and a count of
// coins as the attendance opens.
TEST(Toast, LiesOverNoTitleOrButtonOfAnyScreenFromItsFirstFrame) {
    Game game = AtMainMenu({.profile = {{"GACHA_RANDOM_USING_COUNT", 1}}});
    const std::string grade_up = "Reward : 70 Coins\nNew : Gloves\n(Fame Grade : 1 / 7)\n";
    struct Opening {
        const char* name;
        int position;
        std::string text;
        std::function<void()> open;
        std::vector<std::string> titles;
        std::vector<const char*> closers;
    };
    // The grade-up popup opens from inside a frame through the component above; the other cases
    // open their screen by a tap between frames.
    const Opening kOpenings[] = {
        {"grade-up",
         UI_Toast::TOAST_POSITION_TOP,
         "(Fame Grade 1) Gym Fame Increase!",
         [&] { Scene::Root().Child("opener").Add<OpensInAFrame>().open = [&] { Popup(grade_up); }; },
         {"Gym Fame Grade Increase"},
         {"popup.cancel"}},
        {"saved in the shop",
         UI_Toast::TOAST_POSITION_BOTTOM,
         Texts().SERVER_CLOUD_SAVE_SUCESS,
         [&] { game.Tap("tab.shop"); },
         {Texts().GACHA},
         {"tab.play"}},
        {"coins in the shop",
         UI_Toast::TOAST_POSITION_TOP,
         "100 " + Texts().COIN,
         [&] { game.Tap("tab.shop"); },
         {Texts().GACHA},
         {"tab.play"}},
        {"coins as the attendance opens",
         UI_Toast::TOAST_POSITION_TOP,
         "100 " + Texts().COIN,
         [&] { game.Tap("menu.attendance"); },
         {Texts().ATTENDANCE_TITLE, "day 2"},
         {"attendance.close"}},
    };
    for (const Opening& opening : kOpenings) {
        game.WaitFor("menu.start");
        Ui().ShowToast(opening.position, opening.text, 3, false);
        game.Frames(2);
        opening.open();
        std::vector<std::string> under;
        // Every one of the 60 frames is looked at, so a toast that is in the way for a single
        // frame is caught. The frame's number goes in front of what it covered, as in "0
        // popup.cancel".
        for (int frame = 0; frame < 60; ++frame) {
            game.Frames(1);
            for (const std::string& what : UnderToast(game, opening.titles)) {
                under.push_back(std::to_string(frame) + " " + what);
            }
        }
        EXPECT_THAT(under, IsEmpty()) << opening.name;
        for (const char* closer : opening.closers) game.Click(closer);
        // The toast was given three seconds and must be gone before the next case shows its own.
        game.Wait(3.5);
    }
}

// Each widget's bounds are taken from its own node's space to the world's, so widgets under
// different parents can be compared.
bool Overlap(Widget& one, Widget& other) {
    const auto bounds = [](Widget& widget) { return widget.GetNode().ToWorld().BoundsOf(widget.Bounds()); };
    return bounds(one).Overlaps(bounds(other));
}

struct EndBoard {
    const char* name;
    std::function<Widget&(Game&)> open;  // answers its title
    const char* buttons;                 // the start of their names
};

// The revive offer leaves the deck free, so its window is apart from its shade; the result boards have the deck
// under them, and the toast has room only at the screen's edge. A toast of one line and one of two.
TEST(Toast, KeepsClearOfTheBoardsAtTheEndOfAPlay) {
    Game game = StartedPlay({.driver = {.edition = Edition::kFree}});
    game.ScoreHits(31);
    game.Miss();
    UI_PlayEndBoard& board = *UI_PlayEndBoard::Ins();
    // The order matters, as all three share one play: declining the revive offer leads to the
    // result, and the match result is then shown on that same board.
    const EndBoard kBoards[] = {
        {"revive offer",
         [](Game& game) -> Widget& {
             game.WaitFor("revive.decline");
             return *Ui().uiContinueCounter->Label_Title_Revive;
         },
         "revive."},
        {"result",
         [&](Game& game) -> Widget& {
             game.Click("revive.decline");
             // A popup may come before the result and would cover its buttons. If none comes
             // within three seconds, the wait just ends and the test goes on.
             if (game.WaitUntil([&] { return game.CanTap("popup.ok"); }, 3)) game.Click("popup.ok");
             game.WaitFor("end.retry");
             return *board.Obj_ResultPanel_Normal->FindChild("title")->Get<LabelWidget>();
         },
         "end."},
        {"match result",
         [&](Game& game) -> Widget& {
             board.ShowEndScore_Champs(3, 2, -1);
             game.Wait(1);
             return *board.Obj_Champs_Win->Get<ImageWidget>();
         },
         "end."},
    };
    const std::string texts[] = {"(Fame Grade 1) Gym Fame Increase!", Texts().PLAY_PASSION + " " + Texts().REWARD +
                                                                          " : " + Texts().PLAYTIME_REWARD_BOX_INFO};
    for (const EndBoard& end : kBoards) {
        Widget& title = end.open(game);
        for (const int position : {UI_Toast::TOAST_POSITION_TOP, UI_Toast::TOAST_POSITION_BOTTOM}) {
            // Three boards, two positions and two texts make twelve toasts. None is forced, so
            // each can replace the one before it without a wait.
            for (const std::string& text : texts) {
                Ui().ShowToast(position, text, 1, false);
                game.Frames(2);
                // The title is measured against the toast's background, which reaches further than
                // its text. That is why the next check gets an empty title.
                EXPECT_FALSE(Overlap(title, *Ui().UI_TOAST->BG)) << end.name << " " << position << " " << text;
                EXPECT_THAT(HiddenByToast(game, "", end.buttons), IsEmpty())
                    << end.name << " " << position << " " << text;
            }
        }
    }
}

TEST(Spinners, EndAtTheirLimitAndTheServersShowsLate) {
    Game game = AtMainMenu();
    Ui().ShowProgressBar(1, "Busy");
    // The limit of one second is caught from both sides: still busy at 0.9 s, and the menu free
    // again at 1.1 s.
    game.Wait(0.9);
    EXPECT_TRUE(game.Shows("Busy"));
    game.Wait(0.2);
    EXPECT_TRUE(game.CanTap("menu.start"));

    Ui().ShowProgressBar_Server();
    // The server's spinner blocks touches while its circle is still hidden; the circle turns up
    // between 1.9 s and 2.1 s, so a quick answer shows no circle.
    game.Wait(1.9);
    EXPECT_FALSE(game.CanTap("menu.start"));
    EXPECT_FALSE(Ui().uiProgressbarServer->Rotation_Circle->IsShown());
    game.Wait(0.2);
    EXPECT_TRUE(Ui().uiProgressbarServer->Rotation_Circle->IsShown());

    const Node& waiting = *Ui().Obj_PlayingDieProgressBar_BOT_Waiting;
    Ui().ShowProgressBarBottomPanel(true);
    // Dismissing with false leaves the panel up. It goes later by itself, within the 10.1 s waited
    // below.
    Ui().DismissProgressBarBottomPanel(false);
    EXPECT_TRUE(waiting.IsShown());
    game.Wait(10.1);
    EXPECT_FALSE(waiting.IsShown());
}

TEST(Slider, CoversAShareAFrameFinishesAnInterruptedMoveAndHidesWhenOut) {
    Game game = AtMainMenu();
    UI_Move_To_Target& panel = *Ui().UI_MENU_PLAYER;
    // A reference, so it follows the panel as it moves.
    const Vec3& at = panel.GetNode().position;
    panel.Move_To_Target(UI_Controller::TARGET_POS_CENTER);
    game.Frames(2);
    // Every frame covers 15% of the way that is left, so from -30000 two frames lead to -30000 *
    // 0.85 * 0.85 = -21675.
    EXPECT_FLOAT_EQ(at.x, -30000 * 0.85f * 0.85f);
    panel.Move_To_Target(UI_Controller::TARGET_POS_TOP, UNIT::WHERE::OUT);
    // A new move first puts the panel at the target of the one it interrupts, and only then sets
    // off from there.
    EXPECT_EQ(at, UI_Controller::TARGET_POS_CENTER);
    game.Wait(1);
    EXPECT_EQ(at, UI_Controller::TARGET_POS_TOP);
    // A panel sent OUT is switched off once it has arrived.
    EXPECT_FALSE(panel.IsActive());
}

TEST(WaitingTime, IsWordedByItsLength) {
    Game game = AtMainMenu();
    // The wording changes just past a full day: 86400 s is still written as a clock, one second
    // more as days. 3909 s is 3600 + 5 * 60 + 9, so 01:05:09. Under a minute the fraction is
    // dropped, zero gives an empty text and a negative time gives none.
    const std::pair<double, std::optional<std::string>> kCases[] = {{86401, "[55ff55]1" + Texts().DAY + "[ffffff]"},
                                                                    {86400, "24:00:00"},
                                                                    {3909, "01:05:09"},
                                                                    {60, "01:00"},
                                                                    {59.9, "59" + Texts().SECONDS},
                                                                    {0, ""},
                                                                    {-1, std::nullopt}};
    for (const auto& [seconds, text] : kCases) EXPECT_EQ(UI_Controller::Timer(seconds), text) << seconds;
}

TEST(FloatingNumbers, ClimbTheirLaddersInAPoolOfTen) {
    Game game = AtMainMenu();
    // All rows are read off the same widget, so their order counts: 20 comes right after 1700 and
    // shows the scale of 1.15 which that row left behind.
    const struct {
        int hits;
        Color colour;
        float size;
    } kCases[] = {{9, kWhite, 1.06f},
                  {10, {0.671f, 1, 0}, 1.06f},
                  {999, {0.365f, 0, 1}, 1.06f},
                  {1000, {0, 0.016f, 1}, 1.04f},
                  {1700, {0, 0.016f, 1}, 1.15f},
                  // A scale equal to the rung's compare value is kept.
                  {20, {0, 1, 0.329f}, 1.15f},
                  {3000, {0, 0.016f, 1}, 1.3f}};
    UI_ComboEffect& first = *Ui().uiTextEffect_Combo.at(0);
    for (const auto& [hits, colour, size] : kCases) {
        Ui().ShowTextEffect_Combo({}, hits, 7);
        // One call for the row and nine fillers go once round the pool of ten, so the next row
        // lands on the first effect again.
        for (int other = 0; other < 9; ++other) Ui().ShowTextEffect_Combo({}, 1, 0);
        EXPECT_EQ(first.Label_Combo_Number->Text(), std::to_string(hits));
        EXPECT_EQ(first.Label_Combo_Number->color, colour) << hits;
        EXPECT_EQ(first.Object_Combo->scale.x, size) << hits;
    }
    EXPECT_TRUE(game.Shows("COMBO 7"));
    game.Wait(1);
    EXPECT_FALSE(first.IsActive());
}

TEST(PassionGauge, StaysInItsWellAndReddensBelowHalf) {
    Game game = AtMainMenu();
    const UI_Gauge& gauge = *Ui().Gauge_PassionHP;
    // Rates outside 0 to 1 are held at the ends: 1.7 fills the bar and -0.2 empties it. Exactly
    // half still has full green, while 0.4 has dropped to 0.6.
    for (const auto& [rate, length, green] :
         {std::array{1.7f, 1.0f, 1.0f}, {-0.2f, 0, 0}, {0.4f, 0.4f, 0.6f}, {0.5f, 0.5f, 1}}) {
        Ui().SetGauge_Passion_Rate(rate);
        EXPECT_EQ(gauge.spriteTransform->scale.x, length);
        EXPECT_FLOAT_EQ(gauge.Sprite_Gauge_Bar->color.g, green);
    }
}

TEST(SmallWidgets, RunByThemselvesOnASceneObject) {
    Game game = AtMainMenu();
    // The handle turns false when the node is destroyed, which is how the end of the countdown is
    // seen.
    const Handle<Node> node = Scene::Root().Child("small widgets");
    node->Add<UI_Rotate>().addZSpd = 90;
    const Handle<LabelWidget> rate = node->Add<UI_FPS>().FPS = Label(*node, "rate", {.hidden = true});
    // The label was made hidden and is switched on by this component, so the rate can be read
    // below.
    node->Add<UI_ActiveOnStart>().arObjects = {*rate};
    auto& fuse = node->Add<UI_Destroy>();
    auto& event = node->Add<UI_DoSomething>();
    // The three-second countdown starts first and the one-second one must not replace it: the node
    // is still there after 2 s and gone after 3.1 s.
    event.eventDele = {{&fuse, &UI_Destroy::DestroyDelay_Sec_3}, {&fuse, &UI_Destroy::DestroyDelay_Sec_1}};
    event.DoSomething();

    game.Wait(2);
    ASSERT_TRUE(node) << "a running countdown is kept";
    // 90 degrees a second for two seconds, with some slack for a frame more or less.
    EXPECT_NEAR(node->rotation.z, 180, 2);
    EXPECT_EQ(game.TextOf("rate"), "FPS: 60 (16.7 ms)");
    game.Wait(1.1);
    EXPECT_FALSE(node);
}

}  // namespace

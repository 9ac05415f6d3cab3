/*
 * Builds the window of daily quests and the two buttons that open it, one in the menu and one in
 * the row of end buttons. The window has two columns of quests, a line with the total and the way
 * to the attendance rewards, and the claim buttons below. Widgets are stored in arrays and fields
 * of UI_DailyQuest, which fills in the texts later. The menu's corner and the end button's slot
 * must already exist, so this has to run after BuildEndButtons.
 */
#include "game/frame/KeloConfig.h"
#include "game/rewards/UI_DailyQuest.h"
#include "game/ui/UI_Controller.h"
#include "game/ui/UI_Move_To_Target.h"
#include "scene/RewardKit.h"
#include "scene/Screens.h"

namespace {

using Quests = UI_DailyQuest;

constexpr Vec2 kWindowSize{256, 150};

// Adds the row of one level and stores its parts under that level's index, so `level` must lie
// between 0 and `kLevels` - 1.
void BuildRow(Quests& quests, Node& window, int level) {
    // The first half of the levels goes in the left column and the rest in the right. This needs
    // an even number of levels: with 7 there would be 3 rows, and level 6 would land on level 3.
    constexpr int kRows = Quests::kLevels / 2;
    // Rows are 17 apart and 16 high. A fifth one lies at 55 - 68 = -13 and ends at -21, just above
    // the totals, which begin at -23.5; a sixth would run into them. At 60.5 to either side, the
    // columns of 119 leave 2 pixels between them.
    const Vec2 at{level < kRows ? -60.5f : 60.5f, 55 - 17 * static_cast<float>(level % kRows)};
    auto& row = Image(window, "quest", {.at = at, .sprite = "ui_dot_down_menu_ui_01_bg", .size = {119, 16}});
    quests.arSprite_QuestFrame[level] = row;
    Image(row, "glove", {.at = {-52, 0}, .sprite = "mini_glove"});
    quests.arLabel_QuestTarget[level] =
        Label(row, "target", {.at = {-45, 0}, .size = 7, .box = {68, 0}, .align = Align::kLeft});
    quests.arLabel_QuestReward[level] =
        Label(row, "reward", {.at = {43, 0}, .size = 7, .align = Align::kRight, .color = kGoldText});
    Image(row, "coin", {.at = {51, 0}, .sprite = "menu_ui_gold_01"});
    // The tick lies over the coin and begins hidden. It hangs from the row, so it moves along with
    // it.
    quests.arObj_QuestComplete[level] = Image(row, "paid", {.at = {51, 1}, .sprite = "icon_check", .hidden = true});
}

void BuildTotals(Quests& quests, Node& window) {
    constexpr float kY = -33;
    auto& total = Image(window, "total", {.at = {-60.5f, kY}, .sprite = "ui_inset", .size = {119, 19}});
    quests.Label_Reward_Text = Label(total, "reward", {.at = {-54, 0}, .box = {62, 0}, .align = Align::kLeft});
    quests.Label_Reward_Coin =
        Label(total, "unpaid", {.at = {40, 0}, .size = kLarge, .align = Align::kRight, .color = kGoldText});
    Image(total, "coin", {.at = {49, 0}, .sprite = "icon_coin"});

    // The right half of this line is itself a button. It repeats the column's width and place, so
    // that it lines up with the quests above.
    auto& next = Button(window, "daily.attendance", {.at = {60.5f, kY}, .size = {119, 19}, .look = kPurple},
                        {&quests, &Quests::GotoAttendance});
    Image(next, "calendar", {.at = {-49, 1}, .sprite = "icon_calendar"});
    quests.Label_DailyQuest_NextReward =
        Label(next, "next reward", {.at = {-40, 1}, .size = 6, .box = {60, 15}, .align = Align::kLeft});
    quests.Label_DailyQuest_NextRewardTime =
        Label(next, "attendance wait", {.at = {38, 1}, .size = 7, .box = {34, 0}, .color = kGoldText});
}

void BuildClaims(Quests& quests, Node& window) {
    // Makes a claim button at the given `x`, with the rest of its layout shared. An empty icon or
    // `Key::kNone` leaves that part out.
    const auto claim = [&](const char* id, float x, std::string_view look, std::string_view icon, Key key,
                           void (Quests::*press)()) -> ButtonWidget& {
        return Button(window, id,
                      {.at = {x, -57},
                       .size = {119, 23},
                       .look = look,
                       .icon = icon,
                       .caption = true,
                       .text_size = 10,
                       .key = key},
                      {&quests, press});
    };
    auto& plain = claim("daily.get", -60.5f, kBlue, {}, Key::kEnter, &Quests::PressReceiveRewardAll_Normal);
    auto& doubled = claim("daily.double", 60.5f, kGreen, {}, Key::kNone, &Quests::PressReceiveRewardAll_AD_2X);
    // This one stands in the middle, from -59.5 to 59.5, and so lies over both of the others. It
    // also shares its key and its handler with the plain button. It is meant to be shown in place
    // of the pair, not beside it.
    auto& by_card =
        claim("daily.multiple", 0, kGreen, "up_menu_x2_02", Key::kEnter, &Quests::PressReceiveRewardAll_Normal);
    quests.Obj_BUtton_Get_All = plain;
    quests.Label_Button_Get_All = plain.label;
    quests.Obj_BUtton_Get_All_AD = doubled;
    quests.Label_Button_Get_All_AD = doubled.label;
    quests.Obj_BUtton_Get_All_Multiple = by_card;
    quests.Label_Button_Get_All_Multiple = by_card.label;
    quests.Sprite_Button_Get_All_Multiple_Icon = by_card.icon;
}

}  // namespace

void BuildDailyQuests(UI_Controller& ui) {
    auto& quests = Layer(ui, "daily quests", kOrderWindows, true).Add<Quests>();
    ui.uiDailyQuest = quests;
    Screen(quests, kOrderWindows, {&quests, &Quests::Exit});
    Node& window = Dialog(Group(quests, "lowered", {.at = {0, -3}}), kWindowSize);
    quests.Label_DailyQuest_Title = Ribbon(window, {0, kWindowSize.y / 2}, 200);
    CloseButton(window, "daily", kWindowSize, {&quests, &Quests::Exit});
    for (int level = 0; level < Quests::kLevels; ++level) BuildRow(quests, window, level);
    BuildTotals(quests, window);
    BuildClaims(quests, window);

    // One action serves both buttons, so the window opens the same way from the menu and from the
    // end of a game.
    const Action show{&quests, &Quests::ShowDailyQuest};
    // The flag is read once, while building: where it is set, the menu button begins hidden.
    Button(PixelSpace(*ui.UI_MENU_PLAY_TOP_LEFT), "menu.daily",
           {.at = {-121, 20}, .size = {28, 28}, .icon = "big_scroll", .hidden = KeloConfig::FLAG_NORMAL_QUEST_ON},
           show);
    EndButton(*ui.Button_UI_BOT_DailyQuestReward, "end.daily", kDark, "icon_scroll", &TD::QUEST, show);
    // The slot was made hidden and empty by the end buttons. It is switched on here, once it has
    // something to show.
    ui.Button_UI_BOT_DailyQuestReward->SetActive(true);
}

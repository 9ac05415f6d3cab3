/*
 * Builds the reward calendar inside the coin box's layer and stores its widgets in UI_Attendance,
 * whose own code can then change them. BuildAttendance links panel and box both ways, makes the
 * window, then adds the reward cells, the side column and the two claim buttons; the button that
 * opens it goes on the play menu instead. ui.UI_TIME_EVENT_BOX must already be set, which
 * BuildCoinBox does, and so must UI_MENU_PLAY_TOP_RIGHT.
 */
#include "game/collection/Style_Dummy_Character.h"
#include "game/rewards/UI_Attendance.h"
#include "game/rewards/UI_EventTimeBox.h"
#include "game/ui/UI_Controller.h"
#include "game/ui/UI_Move_To_Target.h"
#include "scene/Previews.h"
#include "scene/RewardKit.h"
#include "scene/Screens.h"

namespace {

constexpr Vec2 kWindowSize{268, 140};
// Centre of the left column. Its cards, 68 wide, run from -127 to -59: inside the window's edge at
// -134 and just clear of the first cells, which begin at -57.
constexpr float kSideX = -93;

// Returns the picture of the reward.
ImageWidget& BuildCell(UI_Attendance& panel, Node& window, int step, Vec2 at, Vec2 size, std::string_view picture) {
    // The cell is const, yet assigning to its members fills the panel's own handles: BuildSteps
    // reads Sprite_Day_2 and Sprite_Day_7 afterwards.
    const UI_Attendance::Cell cell = panel.CellOf(step);
    const std::string name = "day " + std::to_string(step);
    // Texts are placed from the cell's borders, so one formula serves both sizes. In a cell 42
    // high the edge is 21 and the reward's centre 3 + 5 - 21 = -13; its box, 12 high, ends 2 units
    // above the bottom, as it does in the taller gift cell.
    const float edge = size.y / 2, reward_height = step == UI_Attendance::kSteps ? 22 : 10;
    cell.back = Image(window, name, {.at = at, .size = size});
    cell.day = Label(*cell.back, name, {.at = {0, edge - 7}, .box = {size.x - 6, 0}});
    cell.reward =
        Label(*cell.back, name + " reward",
              {.at = {0, 3 + reward_height / 2 - edge}, .box = {size.x - 6, reward_height + 2}, .color = kGoldText});
    return Image(*cell.back, "picture", {.sprite = picture});
}

// The coins pile up through the week.
void AddCoins(ImageWidget& coin, int count) {
    constexpr float kApart = 5;
    // Moves the first coin left by half the pile's width; the others are its children and follow
    // it. Five coins run from -10 to 10, and a single one stays at 0.
    coin.GetNode().position.x = -kApart * static_cast<float>(count - 1) / 2;
    for (int i = 1; i < count; ++i)
        Image(coin, "coin", {.at = {kApart * static_cast<float>(i), 0}, .sprite = "icon_coin"});
}

// It takes the place of the reward, and brings a picture of its own.
LabelWidget& LongLabel(ImageWidget& cell, float y, std::string_view picture, float picture_above) {
    auto& label = Label(cell, "limited", {.at = {0, y}, .size = 6, .box = {cell.size.x - 6, 15}, .hidden = true});
    Image(label, "picture", {.at = {0, picture_above}, .sprite = picture});
    return label;
}

void BuildSteps(UI_Attendance& panel, Node& window) {
    constexpr int kCoinsShown[] = {1, 2, 3, 3, 4, 5};
    for (int i = 0; i < std::ssize(kCoinsShown); ++i) {
        // Three columns at -35, 10 and 55, two rows at 37 and -6: the fifth cell, i = 4, lands at
        // (10, -6). Cells of 44 by 42 leave gaps of 1.
        const Vec2 at{-35 + 45 * static_cast<float>(i % 3), i < 3 ? 37.0f : -6.0f};
        ImageWidget& coin = BuildCell(panel, window, i + 1, at, {44, 42}, "icon_coin");
        AddCoins(coin, kCoinsShown[i]);
        if (i == 1) panel.Sprite_Day_2_Reward_Icon = coin;
    }
    // Spans both rows: centred on 15.5 and 85 high, it runs from 58 down to -27. Its picture has
    // no sprite and carries the rays and the gift, so one handle reaches them together.
    ImageWidget& gift = BuildCell(panel, window, UI_Attendance::kSteps, {102.5f, 15.5f}, {49, 85}, {});
    gift.GetNode().position.y = 7;
    Rays(gift, {}, 48);
    Image(gift, "gift", {.sprite = "big_gift"});
    panel.Sprite_Day_7_Reward_Icon = gift;
    // These labels hang on the backs that BuildCell has stored, so they must come after the loop
    // and the gift.
    panel.Label_Day_2_Reward_Long = LongLabel(*panel.Sprite_Day_2, -12, "icon_star", 14);
    panel.Label_Day_7_Reward_Long = LongLabel(*panel.Sprite_Day_7, -27, "big_star", 32);
}

// A featured character's card lies over the invitation.
void BuildSide(UI_Attendance& panel, Node& window) {
    constexpr Vec2 kCardSize{68, 85};
    auto& card = Image(window, "invitation", {.at = {kSideX, 15.5f}, .sprite = "ui_card_purple", .size = kCardSize});
    card.card = true;
    Rays(card, {0, 14}, 60, kWhite.WithAlpha(0.5f));
    Image(card, "calendar", {.at = {-12, 23}, .sprite = "big_calendar"});
    Image(card, "coins", {.at = {6, 11}, .sprite = "shop_coins"});
    panel.Label_Recommendation = Label(card, "come back", {.at = {0, -24}, .size = 5.5f, .box = {64, 30}});

    auto& special = Image(card, "special", {.sprite = "ui_card_gold", .size = kCardSize, .hidden = true});
    special.card = true;
    panel.Obj_First_Week_Reward_Info = special;
    Image(special, "plate", {.at = {0, 31}, .sprite = "ui_plate", .size = {62, 17}});
    panel.Label_Day_Special_Reward_Title = Label(special, "special", {.at = {0, 31}, .size = 6, .box = {59, 16}});
    panel.styleDummyCharacter_AttendanceReward = LoneFighter(special, {0, -38}, kOrderWindows + 2, 0.75f);

    auto& clock = Image(window, "clock", {.at = {kSideX, -46}, .sprite = "ui_inset", .size = {68, 30}});
    panel.Label_NextRewardIn =
        Label(clock, "next reward", {.at = {0, 7}, .size = 6, .box = {63, 14}, .color = kDimText});
    panel.Label_RestTime = Label(clock, "attendance wait", {.at = {0, -6}, .size = kLarge, .box = {62, 0}});
}

void BuildButtons(UI_Attendance& panel, Node& window) {
    constexpr Vec2 kSize{90, 30};
    Grid& row = Row(window, "buttons", {35, -46}, kSize.x + 4);
    panel.Grid_Buttons = row;
    auto& plain = Button(row, "attendance.get",
                         {.size = kSize, .look = kBlue, .caption = true, .text_size = kLarge, .key = Key::kEnter},
                         {&panel, &UI_Attendance::PressGetReward_Normal});
    panel.Obj_Button_Normal_Reward = plain;
    panel.Label_Reward_Normal = plain.label;

    auto& better = Button(row, "attendance.multiple", {.size = kSize, .look = kGreen},
                          {&panel, &UI_Attendance::PressGetReward_Multiple});
    panel.Obj_Button_AD_Icon = Image(better, "video", {.at = {0, 6.5f}, .sprite = "icon_video"});
    // The caption group sits at y = 2 and the positions below are relative to it, so on the button
    // the text is at -6.4 under the video icon, or at 2 alone.
    better.label = Label(Group(better, "caption", {.at = {0, 2}}), better.id, {.size = 9, .box = {kSize.x - 8, 0}});
    panel.Label_Reward_Multiple = better.label;
    panel.offer_below_ad_icon.Put(better.label->GetNode(), {0, -8.4f});
    panel.offer_alone.Put(better.label->GetNode(), {0, 0});
}

}  // namespace

void BuildAttendance(UI_Controller& ui) {
    UI_EventTimeBox& box = *ui.UI_TIME_EVENT_BOX;
    auto& panel = Group(box, "attendance", {.at = {0, -4}, .hidden = true}).Add<UI_Attendance>();
    box.uiAttendance = panel;
    Screen(panel, kOrderWindows, {&panel, &UI_Attendance::GiveWay});
    panel.uiEventTimeBox = box;

    Node& window = Dialog(panel, kWindowSize, "ui_window_gold");
    panel.Label_Title = Ribbon(window, {0, kWindowSize.y / 2}, 150);
    CloseButton(window, "attendance", kWindowSize, {&panel, &UI_Attendance::DismissPanel});
    BuildSteps(panel, window);
    BuildSide(panel, window);
    BuildButtons(panel, window);

    Button(PixelSpace(*ui.UI_MENU_PLAY_TOP_RIGHT), "menu.attendance",
           {.at = {122, 26}, .size = {28, 28}, .icon = "big_clock"}, {&ui, &UI_Controller::ShowAttendancePanel});
}

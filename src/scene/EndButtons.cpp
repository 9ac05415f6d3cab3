/*
 * Builds what stands at the bottom of the screen when a game ends, and what can come up over it:
 * the row of buttons, a spinner that covers them, the offer to revive and the window about the
 * place. Handles go to the UI_Controller and, for the fame button, to the result board as well.
 * The result board and its panels have to exist before this runs. Some slots in the row are left
 * empty on purpose; BuildDailyQuests later puts its button into one of them.
 */
#include "game/ui/SmallWidgets.h"
#include "game/ui/UI_ContinueCounter.h"
#include "game/ui/UI_Controller.h"
#include "game/ui/UI_Move_To_Target.h"
#include "game/ui/UI_PlayEndBoard.h"
#include "platform/Application.h"
#include "scene/Kit.h"
#include "scene/Screens.h"

namespace {

void BuildFameButton(UI_Controller& ui, Grid& row) {
    UI_PlayEndBoard& board = *ui.uiPlayEndPanel;
    Node& slot = Group(row, "fame");
    // The controller and the board share this slot, so either of them can show or hide the button
    // together with its halo.
    ui.Button_UI_BOT_Famous = board.objButton_Famousness = slot;
    board.objButton_FamousnessLighting = Halo(slot, {}, kEndButtonSize);
    board.objButton_FamousnessLighting->SetActive(false);

    auto& button = EndButton(slot, "end.place", kPurple, "icon_place", &TD::PLACE_FAMOUSNESS,
                             {&ui, &UI_Controller::ShowPlaceUpgradeInfo});
    // The icon gives up its sprite's own size, so that it stays 16 by 16 whatever picture is put
    // in through the handle below.
    button.icon->keep_native_size = false;
    button.icon->size = {16, 16};
    board.Sprite_Place_Upgrade_Info_Button_Play = button.icon;
}

// Both continue buttons have the same name, key and action and differ in their icon. They begin
// inactive, and at most one should be active at a time, or the Up key would have two takers.
ButtonWidget& ContinueButton(UI_Controller& ui, Grid& row, std::string_view icon) {
    auto& button = EndButton(row, "end.continue", kGreen, icon, &TD::PLAY_CONTINUE,
                             {&ui, &UI_Controller::PRESS_BUTTON_AD_CONTINUE});
    button.key = Key::kUp;
    button.SetActive(false);
    return button;
}

void BuildButtons(UI_Controller& ui) {
    ui.UI_PLAY_TAB_PLAYING_DIE_BOT = Slider(ui, "end buttons", kOrderBars, UI_Controller::TARGET_POS_BOT);
    // The deck is the result boards' too, so a toast keeps clear of its buttons.
    const UI_PlayEndBoard& board = *ui.uiPlayEndPanel;
    // Both result panels are told of the deck's node. Each must already carry a UI_PopUpWindow,
    // because it is used without a check.
    for (const Handle<Node>& result : {board.Obj_ResultPanel_Normal, board.Obj_ResultPanel_Champs}) {
        result->Get<UI_PopUpWindow>()->apart.push_back(*ui.UI_PLAY_TAB_PLAYING_DIE_BOT);
    }
    Grid& row = Row(PixelSpace(*ui.UI_PLAY_TAB_PLAYING_DIE_BOT), "row", {0, kDeckY - 1}, kEndButtonSize.x + 2);
    ui.Grid_End_Panel_Buttons = row;

    // From here on, the order of creation is the order of the cells in the row, so moving a block
    // moves its button on the screen.
    ui.Button_UI_GiveUp =
        EndButton(row, "end.leave", kGray, "icon_home", &TD::BACK, {&ui, &UI_Controller::DO_Playing_Back_To_Main});
    BuildFameButton(ui, row);
    // These three are empty cells that hold a place in the row. Being hidden, they show nothing
    // until something has been put in and they are switched on.
    ui.Button_UI_BOT_DailyQuestReward = Group(row, "daily quests", {.hidden = true});
    ui.Button_UI_BOT_QuestReward = Group(row, "quest done", {.hidden = true});
    ui.Button_UI_BOT_QuestReward_NotComplete = Group(row, "quest open", {.hidden = true});
    ui.Button_Rewarded_AD_Coin =
        EndButton(row, "end.coin-ad", kYellow, "icon_coin", &TD::FREE, {&ui, &UI_Controller::PRESS_BUTTON_AD_GET_COIN});
    Image(*ui.Button_Rewarded_AD_Coin, "video", {.at = {9, 2}, .sprite = "mini_video"});
    // The coin for watching a video is offered in the free edition alone; the choice is made once,
    // while building.
    ui.Button_Rewarded_AD_Coin->SetActive(Application::BuiltEdition() == Edition::kFree);
    ui.Button_Continue = ContinueButton(ui, row, "icon_heart");
    ui.Button_Rewarded_AD_Continue = ContinueButton(ui, row, "icon_video");
    auto& retry =
        EndButton(row, "end.retry", kBlue, "icon_retry", &TD::PLAY_RETRY, {&ui, &UI_Controller::DO_Playing_Restart});
    retry.key = Key::kEnter;
    ui.Button_UI_Retry = retry;
}

void BuildWaitingSpinner(UI_Controller& ui) {
    Node& waiting = Layer(ui, "end buttons waiting", kOrderBars + 1, true);
    auto& cover = Blocker(Group(waiting, "deck", {.at = {0, kDeckY}}), "cover", kShade);
    // The area that takes touches and the picture have separate sizes. Both are set to the same
    // strip, 36 high, so that what looks covered is covered.
    cover.size = cover.face->size = {kScreenSize.x, 36};
    Spinner(cover, {});
    ui.Obj_PlayingDieProgressBar_BOT_Waiting = waiting;
}

void BuildReviveOffer(UI_Controller& ui) {
    auto& counter = Layer(ui, "revive offer", kOrderBars + 2, true).Add<UI_ContinueCounter>();
    ui.uiContinueCounter = counter;

    // It leaves the deck free, where the continue button is.
    auto& outside = Blocker(Group(counter, "above the deck", {.at = {0, 18}}), "outside", kShade,
                            {&counter, &UI_ContinueCounter::PressContinueOutside});
    outside.size = outside.face->size = {kScreenSize.x, 144};

    // A window of its own, apart from the shade, so that a toast keeps clear of it.
    Node& window = Group(counter, "window");
    window.Add<UI_PopUpWindow>();
    Image(window, "back", {.sprite = "ui_window", .size = {152, 92}});
    counter.Label_Title_Revive = Ribbon(window, {0, 44}, 140);
    Image(window, "track", {.at = {0, 12}, .sprite = "ui_ring", .color = kBlack.WithAlpha(0.5f)});
    // The gauge lies exactly over the dark track and is filled clockwise, so the track shows
    // wherever the gauge is not filled.
    counter.Sprite_Gauge = Image(window, "gauge", {.at = {0, 12}, .sprite = "ui_ring", .color = kGoldText});
    counter.Sprite_Gauge->fill = ImageWidget::Fill::kClockwise;
    counter.Label_Counter = Label(window, "count", {.at = {0, 12}, .size = 14});
    for (const float x : {-34.0f, 34.0f}) {
        Swing<TweenScale>(Image(window, "heart", {.at = {x, 12}, .sprite = "icon_heart"}), Vec3{1, 1, 1},
                          Vec3{1.3f, 1.3f, 1}, 0.28f);
    }

    // Just the button's label is kept, for its text. Accepting calls the same method as the
    // continue buttons in the row.
    counter.Label_Button_Free = Button(window, "revive.accept",
                                       {.at = {0, -17},
                                        .size = {84, 20},
                                        .look = kGreen,
                                        .icon = "icon_video",
                                        .caption = true,
                                        .text_size = 10,
                                        .key = Key::kEnter},
                                       {&ui, &UI_Controller::PRESS_BUTTON_AD_CONTINUE})
                                    .label;
    // Declining calls `Dismiss` directly, while a tap outside goes through `PressContinueOutside`,
    // which can answer it differently.
    counter.Obj_No_Thanks = Button(
        window, "revive.decline",
        {.at = {0, -34}, .size = {84, 13}, .source = Translated(&TD::CANCEL), .text_size = kSmall, .key = Key::kDown},
        {&counter, &UI_ContinueCounter::Dismiss});
}

// Takes over another image's sprite whenever it comes into view.
class SameSprite : public Component {
public:
    // Must be set before the node is first shown, and the node needs an ImageWidget of its own,
    // since OnShow uses both without a check. A sprite that changes while the copy is in view is
    // taken over the next time it is shown.
    Handle<ImageWidget> original;

    void OnShow() override { GetNode().Get<ImageWidget>()->SetSprite(original->SpriteName()); }
};

void BuildPlaceInfo(UI_Controller& ui) {
    ui.UI_PLACE_UPGRADE_INFO = Layer(ui, "place info", kOrderWindows, true);
    // A hundredth of a design pixel off the centre, as it has always stood: its captions' edges are drawn from there.
    ui.UI_PLACE_UPGRADE_INFO->position = {1, 1, 1};
    Node& window = Dialog(*ui.UI_PLACE_UPGRADE_INFO, {240, 112});
    ui.Label_Place_Upgrade_Info_Title = Ribbon(window, {0, 55}, 190);
    auto& picture = Image(window, "place", {.at = {-88, 9}, .size = {40, 40}});
    // The handle is copied here, so the button's image must have been stored in the controller by
    // now; giving that field another image later would not reach this copy.
    picture.GetNode().Add<SameSprite>().original = ui.Sprite_Place_Upgrade_Info_Button;
    // The well runs from -62 to 110, which leaves 6 pixels beside the picture, whose right edge is
    // at -68. The text box is 4 pixels narrower on each side than the well.
    Image(window, "well", {.at = {24, 9}, .sprite = "ui_inset", .size = {172, 68}});
    ui.Label_Place_Upgrade_Info = Label(window, "goal", {.at = {24, 9}, .box = {164, 64}});
    Button(window, "place.close",
           {.at = {0, -39}, .size = {66, 20}, .look = kYellow, .source = Translated(&TD::POPUP_OK), .key = Key::kEnter},
           {&ui, &UI_Controller::DismissPlaceUpgradeInfo});
}

}  // namespace

// The row comes first. The spinner and the revive offer have orders one and two above it, so the
// offer also covers the spinner.
void BuildEndButtons(UI_Controller& ui) {
    BuildButtons(ui);
    BuildWaitingSpinner(ui);
    BuildReviveOffer(ui);
    BuildPlaceInfo(ui);
}

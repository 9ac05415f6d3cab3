/*
 * Builds the referral dialog, with an upper section for inviting and a lower one for registering a
 * nickname, plus two share buttons outside the dialog. Both sections are put together from the
 * same small helpers, and their labels are stored in the panel, whose methods handle the presses.
 * The time event box, the shop, the top right play menu and the result board's normal panel must
 * exist before this runs, because their handles are read during the build.
 */
#include "game/online/OS_Support.h"
#include "game/rewards/UI_EventTimeBox.h"
#include "game/rewards/UI_MenuShop.h"
#include "game/rewards/UI_Recommendation.h"
#include "game/rewards/UI_Sharing.h"
#include "game/ui/UI_Controller.h"
#include "game/ui/UI_Move_To_Target.h"
#include "game/ui/UI_PlayEndBoard.h"
#include "scene/RewardKit.h"
#include "scene/Screens.h"

namespace {

using Referral = UI_Recommendation;

constexpr Vec2 kWindowSize{268, 150};
// Text starts at -121 and is 174 wide, so it ends at 53; the buttons are 66 wide around 90 and
// begin at 57. Widening either has only those 4 pixels to use.
constexpr float kLeft = -121, kButtonX = 90;

LabelWidget& Paragraph(Parent section, float y, float height) {
    return Label(section, "explanation", {.at = {kLeft, y}, .size = 6, .box = {174, height}, .align = Align::kLeft});
}

// Hands back the caption rather than the button, since the panel keeps only the label. The style
// therefore asks for a caption.
LabelWidget& SideButton(Parent section, const char* id, float y, std::string_view look, Action action) {
    const ButtonStyle style{.at = {kButtonX, y}, .size = {66, 21}, .look = look, .caption = true};
    return *Button(section, id, style, std::move(action)).label;
}

// Carries the three widgets from RewardNote to the caller, which assigns them to the panel's own
// fields.
struct Reward {
    ImageWidget& icon;
    LabelWidget &value, &tally;
};

Reward RewardNote(Parent section, float y) {
    Node& note = Group(section, "reward", {.at = {kButtonX, y}});
    return {
        Image(note, "currency", {.at = {-10, 4}}),
        Label(note, "reward", {.at = {-3, 4}, .size = 9, .box = {34, 0}, .align = Align::kLeft, .color = kGoldText}),
        Label(note, "tally", {.at = {0, -5}, .size = 6, .box = {66, 0}, .color = kDimText})};
}

void BuildInvitation(Referral& panel, Node& window) {
    auto& section = Image(window, "invite", {.at = {0, 26}, .sprite = "ui_panel", .size = {254, 74}});
    panel.Label_Recommendation_Info_1 = Paragraph(section, 22, 26);
    panel.Label_Recommendation_Info_2 = Paragraph(section, -3, 24);
    panel.Label_Recommendation_Btn_Recommend =
        SideButton(section, "referral.invite", 23, kGreen, {&panel, &Referral::PressButton_RecommendGame});
    panel.Label_Recommendation_Btn_Get_Reward = SideButton(
        section, "referral.collect", 0, kYellow, {&panel, &Referral::PressButton_FriendCoin_GetRecommenderReward});

    auto& own = Image(section, "own name", {.at = {-34, -25}, .sprite = "ui_inset", .size = {176, 16}});
    panel.Label_Recommendation_NinameMy = Label(
        own, "caption", {.at = {-83, 0}, .size = kSmall, .box = {66, 0}, .align = Align::kLeft, .color = kDimText});
    // The name is supplied by a function instead of being written in as text, so the panel keeps
    // no handle to this label.
    ShowsAName(Label(own, "own nickname", {.at = {83, 0}, .box = {96, 0}, .align = Align::kRight, .source = [] {
                                               return OS_Support::GPGS_NICKNAME;
                                           }}));

    const Reward reward = RewardNote(section, -23);
    panel.Sprite_Reward_Icon_My = reward.icon;
    panel.Label_Reward_Value_My = reward.value;
    panel.Label_Recommendation_Reward_Recommend = reward.tally;
}

void BuildRegistration(Referral& panel, Node& window) {
    // Shared by the button and the input field, so submitting the typed name and pressing the
    // button run the same method.
    const Action submit{&panel, &Referral::PressButton_FriendCoin_RegisteringRecommender};
    auto& section = Image(window, "register", {.at = {0, -41}, .sprite = "ui_panel", .size = {254, 54}});
    panel.Label_Recommendation_Register_Info = Paragraph(section, 12, 22);
    panel.Label_Recommendation_Btn_Register = SideButton(section, "referral.register", -12, kBlue, submit);

    auto& input = Group(section, "nickname", {.at = {-34, -12}}).Add<TextInput>();
    panel.Input_RecommenderNickname = input;
    input.id = "referral.nickname";
    input.size = {176, 20};
    input.on_submit = submit;
    Image(input, "well", {.sprite = "ui_inset", .size = input.size});
    input.label = Label(input, "typed", {.box = {166, 0}, .color = kGreenText});

    const Reward reward = RewardNote(section, 12);
    panel.Sprite_Reward_Icon_Register = reward.icon;
    panel.Label_Reward_Value_Register = reward.value;
    panel.Label_Recommendation_Reward_Register = reward.tally;
}

void BuildShareButtons(UI_Controller& ui) {
    // One component outside the dialog serves both buttons, with a different method for each, so
    // neither depends on the dialog's layer.
    auto& sharing = ui.UI_ROOT->Child("sharing").Add<UI_Sharing>();
    Button(PixelSpace(*ui.UI_MENU_PLAY_TOP_RIGHT), "menu.share",
           {.at = {122, -1}, .size = {22, 20}, .look = kGreen, .icon = "icon_share"},
           {&sharing, &UI_Sharing::PressSharing_URL});
    Button(PixelSpace(*ui.uiPlayEndPanel->Obj_ResultPanel_Normal), "end.share",
           {.at = {-106, -41}, .size = {34, 20}, .look = kGreen, .icon = "icon_share"},
           {&sharing, &UI_Sharing::PressSharing});
}

}  // namespace

void BuildReferral(UI_Controller& ui) {
    auto& panel = Layer(ui, "referral", kOrderWindows, true).Add<Referral>();
    ui.UI_TIME_EVENT_BOX->uiRecommendation = panel;
    Node& window = Dialog(Group(panel, "lowered", {.at = {0, -3}}), kWindowSize);
    panel.Label_Recommendation_Title = Ribbon(window, {0, kWindowSize.y / 2}, 160);
    // The shop's pointer is taken now, so a shop assigned to the controller later would not be
    // reached by this button.
    CloseButton(window, "referral", kWindowSize, {ui.menuShop.Get(), &UI_MenuShop::PressButton_FriendCoin_Exit});
    BuildInvitation(panel, window);
    BuildRegistration(panel, window);
    BuildShareButtons(ui);
}

/*
 * Builds the title screen: a backdrop and picture, a bobbing logo, a frame for each edition, the
 * start button and, at the same height, a row of login buttons. BuildTitle adds UI_Title before
 * the rest, since the builders store their nodes in it and bind presses to its methods.
 */
#include "game/ui/SmallWidgets.h"
#include "game/ui/UI_Controller.h"
#include "game/ui/UI_Title.h"
#include "scene/DeviceFrame.h"
#include "scene/Kit.h"
#include "scene/Screens.h"

namespace {

constexpr float kButtonsY = -63;

Node& TitleFrame(Parent title, const std::string& edition) {
    Node& frame = Group(title, "frame " + edition, {.hidden = true});
    Image(frame, "bottom", {.at = {0, -84}, .sprite = "frame_" + edition + "_bottom_title"});
    // The sides are switched on inside the hidden frame, so activating the frame node is enough to
    // show them.
    for (const int side : {-1, 1}) FrameSide(frame, edition, side).SetActive(true);
    return frame;
}

void BuildStartButton(UI_Title& title) {
    constexpr Vec2 kSize{96, 24};
    Node& start = Group(title, "start", {.at = {0, kButtonsY}});
    title.Obj_Button_GameStart = start;

    // The light flickers fast once the game is starting.
    title.uiTweenAlphaChange = Halo(start, {}, kSize, kWhite).GetNode().Add<UI_TweenAlphaChange>();
    // Looks up the tween that Halo has to have put on the same node; nothing here adds one.
    title.uiTweenAlphaChange->tweenAlpha = title.uiTweenAlphaChange->GetNode().Get<TweenAlpha>();
    title.uiTweenAlphaChange->fDuration = 0.2f;
    // The start already waits for the sign-in, so a press while something else blocks touches waits too.
    Button(start, "title.start",
           {.size = kSize, .look = kYellow, .source = Translated(&TD::START_PLAY), .text_size = 13, .key = Key::kEnter},
           {&title, &UI_Title::StartGame})
        .waits_out_blockers = true;
}

void BuildLoginButtons(UI_Title& title) {
    constexpr Vec2 kSize{100, 24};
    // The step is the button width of 100 plus a gap of 8.
    Grid& row = Row(title, "login", {0, kButtonsY}, kSize.x + 8);
    // START stands at the same height and also answers Enter, so the row begins inactive to keep
    // the two from competing.
    row.SetActive(false);
    title.Obj_Grid_Button_Login = row;
    // They stand in for START when the player has yet to choose, so they keep a press as it does.
    Button(row, "title.sign-in",
           {.size = kSize, .look = kBlue, .icon = "icon_key", .source = Translated(&TD::LOGIN), .key = Key::kEnter},
           {&title, &UI_Title::LoginGameService})
        .waits_out_blockers = true;
    // Takes the Down key because Enter belongs to the sign-in button beside it.
    Button(row, "title.guest",
           {.size = kSize,
            .look = kGray,
            .icon = "icon_player",
            .source = Translated(&TD::GPGS_GUEST_LOGIN),
            .key = Key::kDown},
           {&title, &UI_Title::LoginGuest})
        .waits_out_blockers = true;
}

// Clockwise from the top left.
void BuildDeveloperCorners(UI_Title& title) {
    // The lambda is used up within this function, but the actions keep a pointer to title, which
    // must outlive the buttons.
    const auto corner = [&](Vec2 at, void (UI_Title::*step)()) {
        Button(title, "", {.at = at, .size = {20, 20}}, {&title, step});
    };
    corner({-150, 80}, &UI_Title::DevStart_1);
    corner({150, 80}, &UI_Title::DevStart_2);
    corner({150, -80}, &UI_Title::DevStart_3);
    corner({-150, -80}, &UI_Title::DevStart_4);
}

}  // namespace

void BuildTitle(UI_Controller& ui) {
    Node& screen = Layer(ui, "title", kOrderTitle, true);
    ui.Login_Title_Scene = screen;
    auto& title = screen.Add<UI_Title>();
    title.uiDestroy = screen.Add<UI_Destroy>();

    Blocker(title, "backdrop", kBlack);
    Image(title, "picture", {.sprite = "title_picture"});
    Swing<TweenPosition>(Image(title, "logo", {.sprite = "title_logo"}), Vec3{0, 45, 0}, Vec3{0, 48, 0}, 1.2f);
    // Both frames start hidden, and their handles go to the controller, not to UI_Title.
    ui.Obj_Frame_Bottom_Free_Title = TitleFrame(title, "free");
    ui.Obj_Frame_Bottom_Charge_Title = TitleFrame(title, "paid");
    title.Label_Client_Version = Label(title, "version", {.at = {135, -72}, .size = kTiny, .align = Align::kRight});

    BuildStartButton(title);
    BuildLoginButtons(title);
    BuildDeveloperCorners(title);
}

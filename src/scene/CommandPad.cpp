/*
 * Builds the window for entering commands: a direction cross on the left and two round buttons on
 * the right, each bound to a method of UI_Command_Input and to a key of the keyboard. The window
 * is registered as a template and built anew whenever it is spawned. The component is added to the
 * root before the controls, since each of them keeps a pointer to it.
 */
#include "game/collection/UI_Command_Input.h"
#include "platform/Templates.h"
#include "scene/Kit.h"
#include "scene/Screens.h"

namespace {

using Pad = UI_Command_Input;

void BuildCross(Pad& pad, Node& cross) {
    // Both the size of an arrow and its distance from the centre, so the keys meet edge to edge:
    // the left one covers -30 to -10, where the centre piece begins.
    constexpr float kKey = 20;
    const auto arrow = [&](const std::string& name, Vec2 side, Key key, void (Pad::*press)()) {
        const std::string icon = "pad_" + name;
        // `on_press` makes an arrow act as it goes down and not when it is let go, so that the
        // order of quick inputs is kept.
        Button(cross, "command." + name,
               {.at = side * kKey, .size = {kKey, kKey}, .icon = icon, .key = key, .on_press = true}, {&pad, press});
    };
    Image(cross, "centre", {.sprite = "pad_centre"});
    arrow("left", {-1, 0}, Key::kLeft, &Pad::Button_Press_Left);
    arrow("right", {1, 0}, Key::kRight, &Pad::Button_Press_Right);
    arrow("up", {0, 1}, Key::kUp, &Pad::Button_Press_Top);
    arrow("down", {0, -1}, Key::kDown, &Pad::Button_Press_Bottom);
}

// The keys are named, because a mouse cannot hold one button and press another.
void BuildRoundButtons(Pad& pad, Node& window) {
    const auto button = [&](const std::string& name, Vec2 at, Key key, const char* key_name, void (Pad::*press)(),
                            void (Pad::*release)()) {
        const std::string icon = "pad_" + name;
        // Unlike the arrows, these buttons also report their release, so the pad can tell how long
        // one is held and whether both are down together.
        Button(window, "command." + name, {.at = at, .size = {26, 26}, .icon = icon, .key = key, .on_press = true},
               {&pad, press})
            .on_release = {&pad, release};
        // The key's cap hangs from the window, 21 below the button's centre. A button reaches down
        // 13 and a cap up 6, which leaves 2 pixels between them.
        auto& cap = Image(window, "key", {.at = at - Vec2{0, 21}, .sprite = kDark, .size = {12, 12}});
        Label(cap, "key name", {.at = {0, 1}, .size = kSmall, .color = kDimText, .text = key_name});
    };
    button("a", {38, -6}, Key::kZ, "Z", &Pad::Button_Press_A, &Pad::Button_Release_A);
    button("b", {70, 8}, Key::kX, "X", &Pad::Button_Press_B, &Pad::Button_Release_B);
}

// Its spawner gives it the scale of design pixels.
void BuildCommandPad(Node& node) {
    node.Add<Panel>(kOrderWindows);
    auto& pad = node.Add<Pad>();
    Node& window = Dialog(node, {204, 100});
    Image(window, "body", {.at = {0, -4}, .sprite = "ui_panel", .size = {186, 74}});
    Ribbon(window, {0, 49}, 130, Translated(&TD::STYLE_COMMAND_INPUT));
    // The cross reaches 30 to each side of its centre, so it covers -84 to -24 and stays inside
    // the body, which begins at -93.
    BuildCross(pad, Group(window, "cross", {.at = {-54, -4}}));
    BuildRoundButtons(pad, window);
    Button(window, "command.help", {.at = {-2, -26}, .size = {24, 20}, .look = kDark, .icon = "icon_help"},
           {&pad, &Pad::ShowManual});
    Button(window, "command.close", {.at = {98, 46}, .size = {18, 18}, .icon = "ui_close"}, {&pad, &Pad::Close});
}

}  // namespace

void RegisterCommandPad() { Templates::Register("Prefab/UI_Command_Input", BuildCommandPad); }

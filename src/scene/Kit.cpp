/*
 * Composes the recurring parts of the screens from the plain layout calls such as Group, Image,
 * Label and Button. Slider and Layer hang a new group under the UI root, so UI_ROOT has to be set
 * before they run. The other builders take a parent, and most return the widget or node that the
 * caller goes on to fill or to store.
 */
#include "scene/Kit.h"

#include <utility>

#include "game/ui/SmallWidgets.h"
#include "game/ui/UI_Controller.h"
#include "game/ui/UI_Move_To_Target.h"
#include "game/ui/UI_Window.h"
#include "platform/Format.h"

TextSource Translated(std::string TextFields::*key) {
    // Captures the member pointer and not the text, so a call reads the field from whatever table
    // TD::Ins() returns at that moment.
    return [key] { return TD::Ins()->*key; };
}

UI_Move_To_Target& Slider(UI_Controller& ui, std::string name, int order, Vec3 parked_at) {
    return Group(*ui.UI_ROOT, std::move(name), {.at = parked_at.XY(), .order = order}).Add<UI_Move_To_Target>();
}

Node& Layer(UI_Controller& ui, std::string name, int order, bool hidden) {
    return Group(*ui.UI_ROOT, std::move(name), {.scale = kUiUnitsPerPixel, .order = order, .hidden = hidden});
}

void Screen(Parent node, int order, Action close) {
    auto& screen = node.node.Add<UI_Window>();
    screen.order = order;
    screen.give_way = std::move(close);
}

Node& Dialog(Parent parent, Vec2 size, std::string_view look) {
    // The shade is a sibling of the window and not its child, so the pop scales the window alone.
    Blocker(parent, "shade", kShade);
    Node& window = Group(parent, "window");
    window.Add<UI_PopUpWindow>();
    Image(window, "back", {.sprite = look, .size = size});
    auto& pop = window.Add<TweenScale>();
    pop.from = {0.9f, 0.9f, 1};
    pop.duration = 0.15f;
    pop.ease = Ease::kOutBack;
    pop.restart_on_show = true;
    return window;
}

LabelWidget& Ribbon(Parent parent, Vec2 at, float width, TextSource title, std::string_view look) {
    auto& ribbon = Image(parent, "ribbon", {.at = at, .sprite = look, .size = {width, 18}});
    ribbon.GetNode().Add<UI_Heading>();
    return Label(ribbon, "title", {.at = {0, 2}, .box = {width - 30, 0}, .source = std::move(title)});
}

ButtonWidget& Tile(Parent parent, std::string id, const ButtonStyle& style, Action action) {
    constexpr float kCaptionHeight = 8;
    // The button gets a copy without text or source, because the caption is made below as a label
    // of its own.
    ButtonStyle plain = style;
    plain.source = {};
    plain.text = {};
    auto& tile = Button(parent, id, plain, std::move(action));
    tile.icon->GetNode().position.y = kCaptionHeight / 2 + 1;
    // For a tile 30 high the caption lies at 8 - 15 = -7, which is 8 above the bottom edge, and
    // the icon moves up by 5 to make room for it.
    tile.label = Label(tile, id,
                       {.at = {0, kCaptionHeight - style.size.y / 2},
                        .size = kSmall,
                        .box = {style.size.x - 3, 0},
                        .text = style.text,
                        .source = style.source});
    return tile;
}

ImageWidget& Spinner(Parent parent, Vec2 at) {
    auto& spinner = Image(parent, "spinner", {.at = at, .sprite = "ui_spinner_01"});
    auto& turning = spinner.GetNode().Add<ImageAnimation>();
    // Names run from ui_spinner_01 to ui_spinner_08; at 12 frames a second one turn takes two
    // thirds of a second.
    for (int frame = 1; frame <= 8; ++frame) turning.sprites.push_back("ui_spinner_" + Padded(frame, 2));
    turning.fps = 12;
    return spinner;
}

ImageWidget& Halo(Parent parent, Vec2 at, Vec2 size, Color color) {
    // The 12 extra pixels let the glow show 6 beyond each side: something 44 by 30 gets a halo of
    // 56 by 42.
    auto& halo =
        Image(parent, "halo", {.at = at, .sprite = "ui_glow_box", .size = size + Vec2{12, 12}, .color = color});
    Swing<TweenAlpha>(halo, 0.25f, 1.0f, 0.6f);
    return halo;
}

ImageWidget& PromotionButton(Parent parent, std::string id, Vec2 at, Action action) {
    const ButtonStyle style{.at = at, .size = {26, 26}, .icon = "cross_icon_brakko_90x90"};
    // Returns the icon and not the button, so a caller that wants to hide the whole button has to
    // go to the icon's parent node.
    return *Button(parent, std::move(id), style, std::move(action)).icon;
}

ButtonWidget& EndButton(Parent parent, std::string id, std::string_view look, std::string_view icon,
                        std::string TextFields::*caption, Action action) {
    const ButtonStyle style{.size = kEndButtonSize, .look = look, .icon = icon, .source = Translated(caption)};
    return Tile(parent, std::move(id), style, std::move(action));
}

/*
 * Turns style structs into nodes and widgets. Group makes the child node, places it and switches
 * it off if hidden; the widget builders call it, add their component to the node it returns and
 * copy the style over. Buttons and blockers are put together from the same pieces, with images and
 * labels as child nodes. Callers get a reference to the new widget and can adjust it afterwards,
 * as ShowsAName does for labels.
 */
#include "platform/Layout.h"

#include "platform/Assets.h"

namespace {

constexpr float kSmallestFont = 4.6f;
constexpr float kCaptionMargin = 3;

float NativeWidth(std::string_view sprite) {
    const SpriteFrame* frame = Assets::FindSprite(sprite);
    // A sprite that is not found has no width, so the caption then gives up only the 1 pixel gap.
    return frame ? frame->rect.w : 0;
}

void Dress(ButtonWidget& button, const ButtonStyle& style) {
    if (!style.look.empty()) button.face = Image(button, "face", {.sprite = style.look, .size = style.size});
    if (!style.icon.empty()) button.icon = Image(button, "icon", {.sprite = style.icon});
    // Without a caption the icon stays in the middle, where Image put it.
    if (!style.caption && style.text.empty() && !style.source) return;

    // A 10 pixel icon on a 56 pixel wide button takes 11 with its gap. Its centre goes to 3 + (11
    // - 56) / 2 = -19.5, and the label gets a box of 56 - 6 - 11 = 39 around x = 5.5, which ends 3
    // pixels before the right edge.
    const float icon_room = button.icon ? NativeWidth(style.icon) + 1 : 0;
    if (button.icon) button.icon->GetNode().position.x = kCaptionMargin + (icon_room - style.size.x) / 2;
    const Vec2 box{style.size.x - 2 * kCaptionMargin - icon_room, style.size.y - 3};
    button.label = Label(
        button, button.id,
        {.at = {icon_room / 2, 0.5f}, .size = style.text_size, .box = box, .text = style.text, .source = style.source});
}

}  // namespace

Node& Group(Parent parent, std::string name, const GroupStyle& style) {
    Node& node = parent.node.Child(std::move(name));
    node.position = ToVec3(style.at);
    node.scale = {style.scale, style.scale, 1};
    node.SetActive(!style.hidden);
    if (style.order) node.Add<Panel>(*style.order);
    return node;
}

Node& PixelSpace(Parent parent, float parent_scale) {
    // Under a parent scale of 2 the node gets 50, so the two still multiply to 100. The parent
    // scale must not be 0.
    return Group(parent, "pixels", {.scale = kUiUnitsPerPixel / parent_scale});
}

LabelWidget& Label(Parent parent, std::string name, const LabelStyle& style) {
    auto& label = Group(parent, std::move(name), {.at = style.at, .hidden = style.hidden}).Add<LabelWidget>();
    label.font_size = style.size;
    // At size 8 the share is 4.6 / 8 = 0.575; at 16 the quotient 0.2875 is raised to 0.35.
    label.smallest_share = std::clamp(kSmallestFont / style.size, 0.35f, 1.0f);
    label.size = style.box;
    label.wrap = style.box.y > 0;
    label.align = style.align;
    label.pivot.y = style.from_top ? 1 : 0.5f;
    label.color = style.color;
    label.source = style.source;
    label.SetText(style.text);
    return label;
}

LabelWidget& ShowsAName(LabelWidget& label) {
    label.markup = false;
    label.cut = true;
    return label;
}

ImageWidget& Image(Parent parent, std::string name, const ImageStyle& style) {
    auto& image = Group(parent, std::move(name), {.at = style.at, .hidden = style.hidden}).Add<ImageWidget>();
    image.SetSprite(style.sprite);
    image.size = style.size;
    image.keep_native_size = style.size == Vec2{};
    image.color = style.color;
    image.pivot = style.pivot;
    return image;
}

ButtonWidget& Button(Parent parent, std::string id, const ButtonStyle& style, Action action) {
    auto& button = Group(parent, id, {.at = style.at, .hidden = style.hidden}).Add<ButtonWidget>();
    button.id = std::move(id);
    button.size = style.size;
    button.key = style.key;
    (style.on_press ? button.on_press : button.on_click) = std::move(action);
    Dress(button, style);
    return button;
}

ButtonWidget& Blocker(Parent parent, std::string name, Color shade, Action on_press) {
    auto& blocker = Group(parent, std::move(name)).Add<ButtonWidget>();
    // 480x270, so it still covers the screen when its centre is up to 80 pixels off sideways or 45
    // up or down.
    blocker.size = kScreenSize * 1.5f;
    blocker.sinks = false;
    blocker.on_press = std::move(on_press);
    blocker.face = Image(blocker, "shade", {.size = blocker.size, .color = shade});
    return blocker;
}

ScrollView& Scroller(Parent parent, std::string id, Vec2 at, Vec2 size, bool vertical) {
    auto& view = Group(parent, id, {.at = at}).Add<ScrollView>();
    view.id = std::move(id);
    view.size = size;
    view.vertical = vertical;
    view.content = Group(view, "content");
    return view;
}

Grid& Row(Parent parent, std::string name, Vec2 at, float cell_width) {
    auto& grid = Group(parent, std::move(name), {.at = at}).Add<Grid>();
    grid.cell.x = cell_width;
    grid.centred = true;
    return grid;
}

#pragma once

// The words in which screens are declared. Lengths are design pixels, so build below a PixelSpace.

#include <optional>
#include <string>
#include <string_view>

#include "platform/Widgets.h"

// Sorting orders of the UI, on the one scale that also sorts the world (fighter 60, hit effects 200).
inline constexpr int kOrderMenus = 90;
inline constexpr int kOrderPages = 110;  // above the background shadow's 100
inline constexpr int kOrderPreviews = 150;
inline constexpr int kOrderBars = 220;
inline constexpr int kOrderFrame = 250;
inline constexpr int kOrderNewbie = 300;
inline constexpr int kOrderWindows = 350;
inline constexpr int kOrderOverlays = 400;
inline constexpr int kOrderTitle = 450;
inline constexpr int kOrderTrainerBlocker = 500;
inline constexpr int kOrderSpinners = 550;
inline constexpr int kOrderPopups = 600;
inline constexpr int kOrderToast = 700;
inline constexpr int kOrderTouchBlocker = 800;
inline constexpr int kOrderSystem = 900;  // what the device or an outside service shows over the game

// Font sizes.
inline constexpr float kTiny = 5.5f;
inline constexpr float kSmall = 6.5f;
inline constexpr float kNormal = 8;
inline constexpr float kLarge = 11;
inline constexpr float kHuge = 16;

// Button faces.
inline constexpr std::string_view kGray = "ui_dot_down_menu_ui_01";
inline constexpr std::string_view kYellow = "ui_dot_down_menu_ui_02";
inline constexpr std::string_view kRed = "ui_dot_down_menu_ui_03";
inline constexpr std::string_view kBlue = "ui_dot_down_menu_ui_04";

inline constexpr Color kGoldText = Color::Hex(0xffe25a);
inline constexpr Color kGreenText = Color::Hex(0x55ff55);
inline constexpr Color kDimText = Color::Hex(0xb8c0dc);
inline constexpr Color kShade = Color::Hex(0x0c0818, 0.72f);

// A node, or any component for its node.
struct Parent {
    Parent(Node& node) : node(node) {}
    Parent(Component& component) : node(component.GetNode()) {}
    Node& node;
};

struct GroupStyle {
    Vec2 at;
    float scale = 1;
    std::optional<int> order;  // adds a Panel
    bool hidden = false;
};

struct LabelStyle {
    Vec2 at;
    float size = kNormal;
    Vec2 box;  // the text wraps and shrinks to stay inside; with no height it keeps to one line
    Align align = Align::kCentre;
    bool from_top = false;  // `at` is the top of the text and not its middle
    Color color;
    std::string text;
    std::function<std::string()> source;  // for a text that follows the language by itself
    bool hidden = false;
};

struct ImageStyle {
    Vec2 at;
    std::string_view sprite;
    Vec2 size;  // none: always that of the sprite shown
    Color color;
    Vec2 pivot{0.5f, 0.5f};
    bool hidden = false;
};

struct ButtonStyle {
    Vec2 at;
    Vec2 size{56, 18};
    std::string_view look;  // none: no face
    std::string_view icon;  // centred, or left of the caption
    bool caption = false;   // gives it a label; implied by a text or a source
    std::string text;
    std::function<std::string()> source;
    float text_size = kNormal;
    Key key = Key::kNone;
    bool on_press = false;  // acts when pressed, not when released
    bool hidden = false;
};

Node& Group(Parent parent, std::string name, const GroupStyle& style = {});

// A child in which one unit is one design pixel, for a parent that has `parent_scale` under the UI root:
// 1 for a sliding panel, or whatever a template's spawner gives it.
Node& PixelSpace(Parent parent, float parent_scale = 1);

LabelWidget& Label(Parent parent, std::string name, const LabelStyle& style = {});
// For a name that a player chose: as it stands, without markup, and cut where it would not fit.
LabelWidget& ShowsAName(LabelWidget& label);
ImageWidget& Image(Parent parent, std::string name, const ImageStyle& style = {});
ButtonWidget& Button(Parent parent, std::string id, const ButtonStyle& style, Action action = {});

// Covers the screen from anywhere near it and swallows touches; `face` is its shade.
ButtonWidget& Blocker(Parent parent, std::string name, Color shade = kClear, Action on_press = {});

ScrollView& Scroller(Parent parent, std::string id, Vec2 at, Vec2 size, bool vertical = false);
Grid& Row(Parent parent, std::string name, Vec2 at, float cell_width);  // centred

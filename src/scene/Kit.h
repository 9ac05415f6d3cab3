#pragma once

// The pieces that give the screens one look. Lengths are design pixels.

#include <functional>
#include <string>
#include <string_view>

#include "game/texts/TD.h"
#include "platform/Layout.h"
#include "platform/Tweens.h"

class UI_Controller;
class UI_Move_To_Target;

// Between the hit effects and the bars.
inline constexpr int kOrderHud = 205;
inline constexpr int kOrderBoard = 210;
inline constexpr int kOrderDeck = 215;

inline constexpr float kDeckY = -72;  // the middle of the deck that carries tabs and play buttons

inline constexpr std::string_view kGreen = "face_green";
inline constexpr std::string_view kPurple = "face_purple";
inline constexpr std::string_view kDark = "face_dark";

using TextSource = std::function<std::string()>;

// A label's source that follows the language.
TextSource Translated(std::string TextFields::*key);

// A sliding panel under the UI root. Build its content in a PixelSpace.
UI_Move_To_Target& Slider(UI_Controller& ui, std::string name, int order, Vec3 parked_at = {});

// A pixel space that stays where it is.
Node& Layer(UI_Controller& ui, std::string name, int order, bool hidden = false);

// Marks `node` as a screen drawn at `order`. A window gives way by `close` to a screen that opens under it.
void Screen(Parent node, int order, Action close = {});

// A window that pops up over a shade whenever `parent` is shown. Returns the node for its content.
Node& Dialog(Parent parent, Vec2 size, std::string_view look = "ui_window");

// A title ribbon for a window's top edge, and the title of the popup window that it lies in.
LabelWidget& Ribbon(Parent parent, Vec2 at, float width, TextSource title = {}, std::string_view look = "ui_ribbon");

// A button with an icon above a small caption.
ButtonWidget& Tile(Parent parent, std::string id, const ButtonStyle& style, Action action);

// A tile in the row under the result board.
inline constexpr Vec2 kEndButtonSize{44, 30};
ButtonWidget& EndButton(Parent parent, std::string id, std::string_view look, std::string_view icon,
                        std::string TextFields::*caption, Action action);

// The icon of a promoted game.
ImageWidget& PromotionButton(Parent parent, std::string id, Vec2 at, Action action);

ImageWidget& Spinner(Parent parent, Vec2 at);

// A pulsing light, to be built before the thing that it lies behind.
ImageWidget& Halo(Parent parent, Vec2 at, Vec2 size, Color color = kGoldText);

// Adds a tween that swings between two values for ever.
template <class T, class Value>
T& Swing(Parent parent, Value from, Value to, float seconds) {
    T& tween = parent.node.Add<T>();
    tween.from = from;
    tween.to = to;
    tween.duration = seconds;
    tween.style = Tween::Style::kPingPong;
    tween.ease = Ease::kInOut;
    return tween;
}

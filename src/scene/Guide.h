#pragma once

// The pieces of the tutorial overlays. An overlay knows the buttons beneath it by name and not by place.

#include <string>

#include "platform/Layout.h"

inline constexpr int kOrderInsideFrame = kOrderFrame - 10;  // for a picture that hides the menus and the bars
inline constexpr Color kGuideShade = kShade.WithAlpha(0.6f);

// Gives an overlay its sorting order and returns its pixel space. `scale` is what its spawner gives it.
Node& OverlaySpace(Node& overlay, float scale = 1);

// A hidden page that swallows every touch outside its own buttons.
Node& GuidePage(Parent overlay, std::string name);

// An invisible button that lies over the shown button of that name, and takes its name and its key.
ButtonWidget& Cover(Parent page, const std::string& button, Action action);

// Where the hand of PointAt comes from: by default from the edge of the screen nearer to the button; from above for
// a button with something to read below it, such as a tab of the Collection above the names of its cards.
enum class HandFrom { kNearerEdge, kAbove };

// A cover with a ring and a hand, in a hole of a shade. If the button is gone for long, as when the back key has
// changed the menu, it shows a face of its own: the overlay can always be left.
ButtonWidget& PointAt(Parent page, const std::string& button, Action action, Color shade = kGuideShade,
                      HandFrom from = HandFrom::kNearerEdge);

// A word beside the hand of PointAt.
LabelWidget& HandCaption(ButtonWidget& pointer);

// The coach with a speech bubble, about 200 by 40.
LabelWidget& CoachSays(Parent page, Vec2 at);

// A bobbing hand whose fingertip is at its node.
Node& Hand(Parent parent, bool points_down);

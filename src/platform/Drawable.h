#pragma once

#include <optional>

#include "platform/Canvas.h"
#include "platform/Scene.h"

struct SpriteFrame;

// What the nodes above a drawable hand down to it.
struct DrawState {
    Affine to_screen;
    Color tint;
    Rect clip{0, 0, kScreenSize.x, kScreenSize.y};
    int order = 0;
};

// Everything is drawn by one integer order, and within an order in the sequence of the tree.
class Drawable : public Component {
public:
    Color color;

    // Changes the state for this node and all below it.
    virtual void HandDown(DrawState& /*state*/) const {}
    virtual int Order(int inherited) const { return inherited; }
    virtual void Draw(Canvas& /*canvas*/, const DrawState& /*state*/) {}
    // If so, what lies behind it is neither drawn nor loaded.
    virtual bool CoversScreen(const DrawState& /*state*/) { return false; }
};

struct Paint {
    Color color;
    Blend blend = Blend::kNormal;
    bool grey = false;
};

// Draws `source` of the frame's sheet (a plain colour without a frame) into a rectangle of local space.
void DrawPatch(Canvas& canvas, const DrawState& state, const SpriteFrame* frame, Rect source, Rect local, Paint paint);

Affine WorldToScreen();

#pragma once

#include "platform/Scene.h"

// The living picture of an item. It is laid out in world units, outside the row of cells, and follows its cell.
class ItemPreview : public Component {
public:
    // How far below the row's middle, in world units, a preview follows its cell; the scene lays out the preview's
    // marker and stand from there.
    static constexpr float kHeightInRow = -54;
    static constexpr Color kNotOwnedTint{0.5f, 0.5f, 0.5f, 1};

    void SetOwner(Node& cell);

    Handle<Node> Object_Owner;  // without one, the preview stays where it was put
    Handle<Node> Object_Select_Circle;

protected:
    // Rows scroll in this phase, so following any earlier would lag by a frame.
    void OnAnimate() override { FollowOwner(); }

    bool IsInView() const;

private:
    void FollowOwner();
};

/*
 * Keeps a preview lined up with its cell as the row scrolls, and tests whether it lies within the
 * screen's width.
 */
#include "game/collection/ItemPreview.h"

#include "platform/Sprites.h"

void ItemPreview::SetOwner(Node& cell) {
    Object_Owner = cell;
    FollowOwner();
}

void ItemPreview::FollowOwner() {
    if (!Object_Owner) return;
    Node& node = GetNode();
    node.SetWorldPosition(Object_Owner->WorldPosition());
    // Set after the world position, which writes this height too.
    node.position.y = kHeightInRow;
}

bool ItemPreview::IsInView() const {
    constexpr float kReach = kScreenSize.x / 2 * kWorldUnitsPerPixel;
    return std::abs(GetNode().WorldPosition().x) < kReach;
}

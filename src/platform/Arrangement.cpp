/*
 * Records nodes with their target positions, and moves those still alive when Apply is called.
 */
#include "platform/Arrangement.h"

#include "platform/Scene.h"

Arrangement& Arrangement::Put(Node& node, Vec2 at) {
    spots_.emplace_back(&node, at);
    return *this;
}

void Arrangement::Apply() const {
    for (const auto& [node, at] : spots_) {
        if (node) node->position = {at.x, at.y, node->position.z};
    }
}

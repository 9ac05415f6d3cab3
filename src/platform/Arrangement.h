#pragma once

#include <utility>
#include <vector>

#include "platform/Handle.h"
#include "platform/Math.h"

// One of the ways in which a screen can stand its nodes. The screen's file in scene/ builds each arrangement, in the
// units of the nodes' parents, and behaviour picks one to apply, so that it knows no coordinates of its own.
class Arrangement {
public:
    Arrangement& Put(Node& node, Vec2 at);
    void Apply() const;  // keeps each node's depth, and leaves out a node that is gone

private:
    std::vector<std::pair<Handle<Node>, Vec2>> spots_;
};

#pragma once

#include <array>
#include <string>
#include <vector>

#include "bake/pictures/Layer.h"

namespace bake {

// The origin of the pixels' plane is the pivot.
struct Picture {
    std::string name;
    Layer pixels;
    std::array<int, 4> border{};
    bool indexed = false;  // asked for by name, not only through a clip
};

struct Clip {
    struct Frame {
        size_t picture;
        std::string event;  // "INT FLOAT TEXT", or empty
    };

    std::string name;
    double fps;
    std::string wrap;
    std::vector<Frame> frames;
};

struct Sheet {
    std::string path;
    std::vector<Picture> pictures;
    std::vector<Clip> clips;
    std::vector<std::string> notes;

    // Returns the index of an equal frame if the sheet already has one.
    size_t AddFrame(Picture frame);
};

// All that one source draws.
struct Item {
    std::string name;  // the source's path below content/art, without its extension
    std::vector<Sheet> sheets;
    std::vector<Picture> previews;
};

struct PackedSheet {
    std::string png;
    std::string description;
};

PackedSheet Pack(const Sheet& sheet);

}  // namespace bake

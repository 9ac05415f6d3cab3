#pragma once

#include <array>

#include "platform/Action.h"
#include "platform/Math.h"

// The track's geometry, and the small types that gameplay and the screens share.
struct UNIT {
    enum class SIDE { LEFT, RIGHT, N };  // N: no side given, it follows the bag
    enum class DIRECTION { LEFT, RIGHT, TOP, BOTTOM, NEUTRAL };
    enum class WHERE { IN, OUT, NEUTRAL };

    using DELE_ACTION = Action;
    using DELE_ACTION_INT = Callback<void(int VAL)>;
    using DELE_ACTION_FLOAT = Callback<void(float VAL)>;

    static constexpr const char* PATH_PREFAB = "Prefab/";

    // The track's slots, one step apart, in world units from the middle: fighters, bags and coins stand on them.
    static constexpr std::array<float, 7> OBJECT_POSITIONS = {-132, -88, -44, 0, 44, 88, 132};
    // The jab-jab row.
    static constexpr std::array<float, 15> OBJECT_POSITIONS_MODE_3 = {-242, -209, -176, -143, -110, -77, -44, 0,
                                                                      44,   77,   110,  143,  176,  209, 242};
    static constexpr float OBJECT_POSITION_EXTRA_LEFT = -250;
    static constexpr float OBJECT_POSITION_EXTRA_RIGHT = 250;
    // The floor that they stand on: y -51 in design pixels.
    static constexpr float TRACK_FLOOR_Y = -51 * kWorldUnitsPerPixel;

    static constexpr int PLAYER_ME = 1;
    static constexpr int PLAYER_PVP_ENEMYI = 2;
};

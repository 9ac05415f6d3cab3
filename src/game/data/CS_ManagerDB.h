#pragma once

#include "platform/Scene.h"

// A place for measurements of a player's pace, for tuning the AI opponents.
class CS_ManagerDB : public Component {
public:
    static CS_ManagerDB* ins() { return Singleton<CS_ManagerDB>::FindOrCreate("DB_Manager"); }

    void Init() {}

    float move_speed_average = 0;
    float move_speed_slowest = 0;
    float move_speed_fastest = 0;
    float hit_speed_average = 0;
    float hit_speed_slowest = 0;
    float hit_speed_fastest = 0;
};

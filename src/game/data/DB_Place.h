#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/data/Catalog.h"
#include "platform/Math.h"
#include "wire/PlaceGrades.h"

// The catalog of places, and the goals by which a place climbs its fame grades.
class DB_Place {
public:
    static const int kCount;  // the rows of the table in DB_Place.cpp
    static constexpr int kTopGrade = wire::kTopPlaceGrade;

    struct PlaceData {
        std::string PLACE_NAME;
        std::string PLACE_PREFAB_NAME;
        std::string PLACE_ICON_SPRITE_NAME;
        Color PLACE_COMBO_GAGUE_COLOR;
        // Row g is the Goal::Type and the count that lead from grade g to the next.
        std::array<std::array<int, 2>, kTopGrade> arUPGRADE_CONDITION{};
        std::array<std::string, kTopGrade> arUPGRADE_NAME;  // The decoration that each step brings.
    };

    static std::string PrefabName(int place);  // known before the records are built

    static void InitDB_Place();
    static void InitDB_PlaceData();

    // Whether the play so far earns the current place its next grade. Announces it, but grants nothing.
    static bool CheckPlaceUpgrade(int hit, int combo, int coin_this_stage, int playing_time_sec, bool is_die_state);

    static std::string GetPlaceUpgradeTitle();
    static std::string GetPlaceUpgradeCondition();

    static const Catalog::PriceTable arPrice;
    static inline const std::vector<int> arPlacePriceExceptGacha = {0};

    static inline std::vector<PlaceData> arPlaceData;
    static inline Catalog::Lists listCommandData;
    static inline Catalog::Lists listIndex_Place;
    static inline Catalog::Lists listIndex_Place_Gacha;
    static inline int TOTAL_KIND_PLACE = -1;

    // This play has earned a grade. The fighter sets it and clears it for the next play.
    static inline bool isPlaceUpgradeable = false;

    // What the last test worked with.
    static inline int iBeforeCheckPlaceIndex = -1;
    static inline int iPlaceUpgradeLimit = -1;
    static inline int currentPlaceUpgrade = -1;
    static inline int condition_type = -1;
    static inline int condition_count = -1;
};

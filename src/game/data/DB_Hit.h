#pragma once

#include <string>
#include <vector>

#include "game/data/Catalog.h"

// The catalog of hit effects. An effect's index is also that of its template in the effect pool.
class DB_Hit {
public:
    struct HitData {
        std::string HIT_NAME;
        int hit_index = 0;
        bool sound_first = false;
        bool isSoundable = false;
        std::string SOUND_HIT;
    };

    static void InitDB_Hit();
    static int GetHitOrderIndex(int hit_index) { return hit_index; }
    // An unknown index is kept, with the first effect's name.
    static HitData GetHitData(int hit_index);

    static const int kCount;  // where the last price run of DB_Hit.cpp starts
    static const Catalog::PriceTable arPrice;
    static inline const std::vector<int> arHitIndexExceptGacha = {0, 8};

    static inline Catalog::Lists listCommandData;
    static inline Catalog::Lists listIndex_Hit;
    static inline Catalog::Lists listIndex_Hit_Gacha;
    static inline int TOTAL_KIND_HIT = -1;
};

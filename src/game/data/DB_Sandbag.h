#pragma once

#include <string>
#include <vector>

#include "game/data/Catalog.h"
#include "game/gameplay/UNIT.h"

// The catalog of punching bags. Its records are built in advance, and again for each new language.
class DB_Sandbag {
public:
    // How a bag leaves when it is punched.
    static constexpr int SANDBAG_DIE_TYPE_FLY = 0;
    static constexpr int SANDBAG_DIE_TYPE_DIE_ANI_AND_FLY = 1;
    static constexpr int SANDBAG_DIE_TYPE_DIE_ANI_AND_TRANSPARENCY = 2;

    struct SandbagData {
        std::string SANDBAG_NAME;
        std::string SANDBAG_ANIM_NAME;
        bool sideImageLeft = true;
        UNIT::SIDE side = UNIT::SIDE::LEFT;  // The way that the drawings face.
        float posY = 0.0f;
        int DIE_TYPE = SANDBAG_DIE_TYPE_FLY;
        int actionKind = 1;
        bool aliveFoward = false;  // Drawn in front of a living fighter.
        bool dieFoward = false;    // Drawn in front of a beaten one.
        bool isSoundable = false;
        std::string SOUND_SELECT;
        std::vector<std::string> SOUND_HIT;  // A punch plays one of these.
    };

    static void InitDB_Sandbag();
    static void InitSandbagData();

    // An unknown index gives the first bag, and GetSandbagOrderIndex then also makes that the current one.
    static int GetSandbagOrderIndex(int sandbag_index);
    static SandbagData GetSandbagData(int sandbag_index);
    static SandbagData GetSandbagDataBase(int sandbag_index);

    static const int kCount;  // the rows of the table in DB_Sandbag.cpp
    static const Catalog::PriceTable arPrice;
    static inline const std::vector<int> arSandbagIndexExceptGacha = {0, 36, 41};

    static inline std::vector<SandbagData> listSandbagData;
    static inline Catalog::Lists listCommandData;
    static inline Catalog::Lists listIndex_Sandbag;
    static inline Catalog::Lists listIndex_Sandbag_Gacha;
    static inline int TOTAL_KIND_SANDBAG = -1;

    static inline const std::string ANIMATION_NAME_ACTION_1 = "Action1";  // Standing.
    static inline const std::string ANIMATION_NAME_ACTION_2 = "Action2";  // Punched.
    static inline const std::string ANIMATION_NAME_ACTION_3 = "Action3";

private:
    static constexpr const char* PATH_SANDBAG_ANIM = "Sprite2D_Animation_Sandbag/";
};

#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/data/Catalog.h"
#include "game/gameplay/UNIT.h"

class Node;

// The catalog of fighters.
class DB_Character {
public:
    struct CharacterData {
        int indexPosForArray = 0;
        std::string CHRACTER_ANIM_NAME;
        // For each kind of punch, where its hit effect shows: distance from the fighter, and height.
        std::array<std::array<float, 2>, 3> arHitPos{};
        int MAX_ATTACK_KIND = 2;
        std::string CHARACTER_NAME;
        std::string CHARACTER_INFO;
        UNIT::SIDE side = UNIT::SIDE::LEFT;  // The way that the drawings face.
        std::string SOUND_HIT;
        std::string SOUND_MOVE;
        std::string SOUND_DIE;
        bool isSoundableCoin = false;
        std::string SOUND_COIN;
        std::string SOUND_SELECT;
    };

    static void InitDB_Character();

    // An unknown index gives the first fighter.
    static int GetCharacterOrderIndex(int character_index);
    static CharacterData GetCharacterData(int character_index);

    // Throws what the fighter loses when beaten, if anything, and leaves it under `holder`.
    static void GenerateDiePrefab(int character_index, UNIT::SIDE side, Node& owner, Node& holder, int die_object_type);

    static const int kCount;  // the rows of the table in DB_Character.cpp
    static const Catalog::PriceTable arPrice;
    static inline const std::vector<int> arCharacterIndexExceptGacha = {0, 13, 14, 29};

    static inline Catalog::Lists listCommandData;
    static inline Catalog::Lists listIndex_Character;
    static inline Catalog::Lists listIndex_Character_Gacha;
    static inline int TOTAL_KIND_CHARACTER = -1;

    static inline const std::string ANIMATION_NAME_STAND = "Stand";
    static inline const std::string ANIMATION_NAME_MOVE = "Move";
    static inline const std::string ANIMATION_NAME_MOVE_MISS = "Move_Miss";
    static inline const std::string ANIMATION_NAME_ATTACK_MISS = "Attack_Miss";
    static inline const std::string ANIMATION_NAME_ATTACK_1 = "Attack_1";
    static inline const std::string ANIMATION_NAME_ATTACK_2 = "Attack_2";
    static inline const std::string ANIMATION_NAME_ATTACK_3 = "Attack_3";
    static inline const std::string ANIMATION_NAME_ATTACK_4 = "Attack_4";
    static inline const std::string ANIMATION_NAME_ATTACK_5 = "Attack_5";
    // Appended to a clip's name for the layers under and behind the body.
    static inline const std::string ANIMATION_NAME_SHADOW = "_Shadow";
    static inline const std::string ANIMATION_NAME_DASH = "_Dash";

private:
    static constexpr const char* PATH_CHARACTER_ANIM = "Sprite2D_Animation_Character/";
};

#include "game/data/DB_Character.h"

#include <algorithm>

#include "game/frame/KeloGlobal.h"
#include "game/frame/KeloManagerSound.h"
#include "game/gameplay/SC_CharActionObject.h"
#include "game/texts/TD.h"
#include "platform/Templates.h"

namespace {

using enum Catalog::PriceType;
using enum Catalog::Button;

struct Row {
    Catalog::Price price;
    float hit_positions[3][2];
    const char* info;
};

constexpr Row kFighters[] = {
    {{kMoney, 2}, {{29.5f, 15.8f}, {37.1f, -4.3f}}, "First day at the gym, and already sure of the belt."},
    {{kBestHits, 50}, {{27, 29}, {45, 18}}, "Has a whole week of meetings to work off."},
    {{kBestHits, 200}, {{55.8f, 16.9f}, {49, 38}}, "No steak has ever talked back to him."},
    {{kBestCombo, 30}, {{49, 27}, {39, 1}}, "Delivers hot, fast and slightly barefoot."},
    {{kDiamonds, 513}, {{45, -7}, {50, 7}}, "You hear him coming three slots away."},
    {{kDiamonds, 313}, {{35, 14}, {38, 8}}, "Knits on Mondays, knocks out on Tuesdays."},
    {{kDiamonds, 313}, {{36.5f, -6}, {38, -6}}, "Dressed for dinner, built for ice."},
    {{kDiamonds, 313}, {{42, 9}, {24, 24}}, "Runs hot and never cools down."},
    {{kDiamonds, 313}, {{40.2f, -4.5f}, {22, 24}}, "Brings in the harvest with one swing."},
    {{kDiamonds, 313}, {{49, 22}, {42, 24}}, "Always bright, rarely keeps both shoes on."},
    {{kDiamonds, 313}, {{45, 11}, {36, 19}}, "Swears the hammer is only a toy."},
    {{kDiamonds, 313}, {{33, 11}, {45, -8}}, "Naps twenty hours a day to be ready for the other four."},
    {{kDiamonds, 413}, {{45, -2}, {36, 29}}, "Nobody has seen him without the mask."},
    {{kAttendance, 513}, {{45, 15}, {45, 15.5f}}, "One small step, one giant hook."},
    {{kAttendance, 513}, {{45, 11}, {45, 7.5f}}, "Rules with a padded fist."},
    {{kDiamonds, 363}, {{55, 15}, {57, -11}}, "Could do this in his sleep, and does."},
    {{kDiamonds, 263}, {{48, -21}, {60, 6.5f}}, "Was born to box and keeps a spare glove in her pouch."},
    {{kDiamonds, 513}, {{47, 11}, {45, 10}}, "Has computed the ideal punch to nine places."},
    {{kDiamonds, 513}, {{45, 17.6f}, {61.5f, 2}}, "One more round. It is always one more round."},
    {{kDiamonds, 413}, {{56, 11}, {42, 8}}, "Stands on one leg to give the bag a chance."},
    {{kDiamonds, 363}, {{65, 8}, {65, 4}}, "Three thousand years of reach."},
    {{kDiamonds, 363}, {{42, 8}, {54, 38}}, "Lost a hand and found a calling."},
    {{kDiamonds, 513}, {{52, 11}, {52, 6}}, "Only ever goes down for the count."},
    {{kDiamonds, 363}, {{45, 30}, {45, 10}}, "Never misses a beat."},
    {{kDiamonds, 513}, {{57, 11}, {51, 18}}, "Thinks that resting is for other people."},
    {{kDiamonds, 313}, {{57, 16}, {54, 6}}, "Would love a hug."},
    {{kDiamonds, 435}, {{54, 12}, {51, 8.6f}}, "Came for the plunder, stayed for the workout."},
    {{kDiamonds, 735}, {{57, 13}, {54, 6}}, "This is her warm-up."},
    {{kDiamonds, 735}, {{57, 16}, {54, 6}}, "Lifts the bags when nobody is looking."},
    {{kCommand, 0}, {{49.83f, 8.5f}, {45.1f, -8}, {49.47f, -1.3f}}, "Nobody knows what it is, or what it is saying."},
};
static_assert(std::size(kFighters) == DB_Character::kCount);

constexpr int kToyHammerFighter = 10;
constexpr int kSwordFighter = 15;
constexpr int kSecretFighter = 29;

void GiveSounds(int fighter, DB_Character::CharacterData& data) {
    using Sound = KeloManagerSound;
    data.SOUND_HIT = Sound::SOUND_HIT_PUNCH_1;
    data.SOUND_MOVE = Sound::SOUND_MOVE_1;
    data.SOUND_DIE = Sound::SOUND_UI_SELECT_BBYOK;
    if (fighter == kToyHammerFighter) {
        data.SOUND_HIT = Sound::SOUND_HIT_HAMMER;
        data.SOUND_MOVE = Sound::SOUND_MOVE_2;
        data.SOUND_DIE = Sound::SOUND_DIE_2;
    } else if (fighter == kSwordFighter) {
        data.SOUND_HIT = Sound::SOUND_HIT_SWORD_002;
    } else if (fighter == kSecretFighter) {
        data.SOUND_DIE = Sound::SOUND_SANDBAG_HUMAN_QUIBBET_4_MANGHEDA;
        data.isSoundableCoin = true;
        data.SOUND_COIN = Sound::SOUND_SANDBAG_HUMAN_QUIBBET_2_NEYOSUK;
        data.SOUND_SELECT = Sound::SOUND_SANDBAG_HUMAN_QUIBBET_1_QUIBBET;
    }
}

struct DieProp {
    struct Pose {
        float scale_x = 1;
        float scale_y = 1;
        float degrees = 0;
    };

    int fighter;
    const char* name;
    float distance;
    float height;
    Pose left;
    Pose right;
};

constexpr const char* kDiePropFolder = "Prefab/Character_Obj_Prefab/";
constexpr DieProp kDieProps[] = {
    {3, "Char_Sub_004_Shoe_Chinese_Girl", 20, 60, {.scale_y = -1, .degrees = 60}, {.degrees = 120}},
    {9, "Char_Sub_010_Shoe_Yellow_Girl", 43, 10, {}, {.scale_x = -1}},
    {10, "Char_Sub_011_Bag", 48, 9, {}, {.scale_x = -1}},
};

}  // namespace

constinit const Catalog::PriceTable DB_Character::arPrice = Catalog::Prices(kFighters, {kDiamonds, 500});

void DB_Character::InitDB_Character() {
    listCommandData.push_back({kPressA, kRight, kLeft, kBottom, kRight, kReleaseA});
    TOTAL_KIND_CHARACTER =
        Catalog::BuildSeason(kCount, arCharacterIndexExceptGacha, listIndex_Character, listIndex_Character_Gacha);
}

int DB_Character::GetCharacterOrderIndex(int character_index) {
    return std::max(0, Catalog::OrderIndex(listIndex_Character, character_index));
}

DB_Character::CharacterData DB_Character::GetCharacterData(int character_index) {
    const int fighter = Catalog::IndexOrFirst(character_index, kCount);
    const Row& row = kFighters[fighter];

    CharacterData data;
    data.indexPosForArray = std::min(fighter, 10);
    data.CHRACTER_ANIM_NAME = PATH_CHARACTER_ANIM + ("SpriteAnimation_Character_" + Catalog::Serial(fighter) + "_a");
    data.MAX_ATTACK_KIND = fighter == kSecretFighter ? 3 : 2;
    data.CHARACTER_NAME = TD::Ins()->CharacterName(fighter);
    data.CHARACTER_INFO = row.info;
    for (size_t kind = 0; kind < data.arHitPos.size(); ++kind) {
        const auto [distance, height] = row.hit_positions[kind];
        data.arHitPos[kind] = {distance * KeloGlobal::fRatioToStandard, height * KeloGlobal::fRatioToStandard};
    }
    GiveSounds(fighter, data);
    return data;
}

void DB_Character::GenerateDiePrefab(int character_index, UNIT::SIDE side, Node& owner, Node& holder, int) {
    const auto prop = std::ranges::find(kDieProps, character_index, &DieProp::fighter);
    if (prop == std::end(kDieProps)) return;

    const bool left = side == UNIT::SIDE::LEFT;
    const DieProp::Pose& pose = left ? prop->left : prop->right;
    auto* piece = Templates::Instantiate<SC_CharActionObject>(std::string(kDiePropFolder) + prop->name, holder);
    if (!piece) return;

    // The holder may be mirrored or scaled; the prop is posed in the world.
    Node& node = piece->GetNode();
    const Vec3 holder_scale = holder.WorldScale();
    const float x = owner.WorldPosition().x + (left ? -prop->distance : prop->distance);
    node.scale = {pose.scale_x / holder_scale.x, pose.scale_y / holder_scale.y, 1};
    node.rotation = {0, 0, holder_scale.x < 0 ? -pose.degrees : pose.degrees};
    node.SetWorldPosition({x, prop->height, node.position.z});
    piece->addForeceActionObject(side);
}

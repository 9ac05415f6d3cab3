/*
 * Serves the catalog of fighters, keyed by row number in kFighters. InitDB_Character fills the
 * season lists and has to run before GetCharacterOrderIndex can give real places. GetCharacterData
 * does not use those lists: it builds a fresh record at each call from the row, the texts and the
 * art's note. GenerateDiePrefab stands apart and poses a prop for the few fighters that have one.
 */
#include "game/data/DB_Character.h"

#include <algorithm>

#include "game/frame/KeloGlobal.h"
#include "game/frame/KeloManagerSound.h"
#include "game/gameplay/SC_CharActionObject.h"
#include "game/texts/TD.h"
#include "items/Counts.h"
#include "platform/Templates.h"

namespace {

using enum Catalog::PriceType;
using enum Catalog::Button;

// The hit points come from the fighter's art, which draws the punches to land on them.
struct Row {
    Catalog::Price price;
    const char* info;
};

// The row number is the fighter's index, and names, art paths, sounds and props all follow it. A
// row inserted in the middle would shift every later fighter, so new rows belong at the end.
constexpr Row kFighters[] = {
    {{kMoney, 2}, "First day at the gym, and already sure of the belt."},
    {{kBestHits, 50}, "Has a whole week of meetings to work off."},
    {{kBestHits, 200}, "No steak has ever talked back to him."},
    {{kBestCombo, 30}, "Delivers hot, fast and slightly barefoot."},
    {{kDiamonds, 513}, "You hear him coming three slots away."},
    {{kDiamonds, 313}, "Knits on Mondays, knocks out on Tuesdays."},
    {{kDiamonds, 313}, "Dressed for dinner, built for ice."},
    {{kDiamonds, 313}, "Runs hot and never cools down."},
    {{kDiamonds, 313}, "Brings in the harvest with one swing."},
    {{kDiamonds, 313}, "Always bright, rarely keeps both shoes on."},
    {{kDiamonds, 313}, "Swears the hammer is only a toy."},
    {{kDiamonds, 313}, "Naps twenty hours a day to be ready for the other four."},
    {{kDiamonds, 413}, "Nobody has seen him without the mask."},
    {{kAttendance, 513}, "One small step, one giant hook."},
    {{kAttendance, 513}, "Rules with a padded fist."},
    {{kDiamonds, 363}, "Could do this in his sleep, and does."},
    {{kDiamonds, 263}, "Was born to box and keeps a spare glove in her pouch."},
    {{kDiamonds, 513}, "Has computed the ideal punch to nine places."},
    {{kDiamonds, 513}, "One more round. It is always one more round."},
    {{kDiamonds, 413}, "Stands on one leg to give the bag a chance."},
    {{kDiamonds, 363}, "Three thousand years of reach."},
    {{kDiamonds, 363}, "Lost a hand and found a calling."},
    {{kDiamonds, 513}, "Only ever goes down for the count."},
    {{kDiamonds, 363}, "Never misses a beat."},
    {{kDiamonds, 513}, "Thinks that resting is for other people."},
    {{kDiamonds, 313}, "Would love a hug."},
    {{kDiamonds, 435}, "Came for the plunder, stayed for the workout."},
    {{kDiamonds, 735}, "This is her warm-up."},
    {{kDiamonds, 735}, "Lifts the bags when nobody is looking."},
    {{kCommand, 0}, "Nobody knows what it is, or what it is saying."},
};

// Row numbers in kFighters that GiveSounds treats apart. Nothing ties them to the table, so they
// must be changed by hand if rows move.
constexpr int kToyHammerFighter = 10;
constexpr int kSwordFighter = 15;
constexpr int kSecretFighter = 29;

// The art's note "hits" gives the three hit points as "x1 y1 x2 y2 x3 y3".
void ReadHitPoints(const std::string& library, DB_Character::CharacterData& data) {
    const std::vector<float> numbers = Catalog::ArtNumbers(library, "hits");
    // Takes at most six numbers; with fewer, the remaining values stay 0. i / 2 is the punch and i
    // % 2 picks distance or height, so the fourth number, i = 3, is the second punch's height.
    for (size_t i = 0; i < numbers.size() && i < 2 * data.arHitPos.size(); ++i) {
        data.arHitPos[i / 2][i % 2] = numbers[i] * KeloGlobal::fRatioToStandard;
    }
}

void GiveSounds(int fighter, DB_Character::CharacterData& data) {
    using Sound = KeloManagerSound;
    // Common sounds come first and the branches override only what differs: the sword fighter
    // keeps the common move and die sounds.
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

// A prop and its pose for each side. The distance is counted sideways from the owner, but the
// height is a world y, not an offset from the owner. A scale of -1 mirrors the piece.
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

// constinit guarantees that the value is set before any dynamic initialisation, so start-up code
// elsewhere can read it.
constinit const int DB_Character::kCount = std::ssize(kFighters);
static_assert(std::size(kFighters) == items::kFighters, "a row for each file of content/art/fighters");
// The 30 rows fill slots 0 to 29; slots 30 to 49 get the filler of 500 diamonds.
constinit const Catalog::PriceTable DB_Character::arPrice = Catalog::Prices(kFighters, {kDiamonds, 500});

void DB_Character::InitDB_Character() {
    // Lands at position 0, which row 29's price {kCommand, 0} points to. The method is meant for a
    // single call, as this list and the gift-box pools grow each time.
    listCommandData.push_back({kPressA, kRight, kLeft, kBottom, kRight, kReleaseA});
    TOTAL_KIND_CHARACTER =
        Catalog::BuildSeason(kCount, arCharacterIndexExceptGacha, listIndex_Character, listIndex_Character_Gacha);
}

int DB_Character::GetCharacterOrderIndex(int character_index) {
    // OrderIndex gives -1 for an item that the season lacks, or when the season has no list; max
    // turns that into place 0.
    return std::max(0, Catalog::OrderIndex(listIndex_Character, character_index));
}

DB_Character::CharacterData DB_Character::GetCharacterData(int character_index) {
    // Everything below uses this checked index, so -1 or 30 yields the complete record of fighter
    // 0.
    const int fighter = Catalog::IndexOrFirst(character_index, kCount);
    const Row& row = kFighters[fighter];

    CharacterData data;
    // Fighters 10 to 29 all share the value 10.
    data.indexPosForArray = std::min(fighter, 10);
    // Serial counts from 1 in three digits, so fighter 9 gets "SpriteAnimation_Character_010_a".
    data.CHRACTER_ANIM_NAME = PATH_CHARACTER_ANIM + ("SpriteAnimation_Character_" + Catalog::Serial(fighter) + "_a");
    data.MAX_ATTACK_KIND = fighter == kSecretFighter ? 3 : 2;
    data.CHARACTER_NAME = TD::Ins()->CharacterName(fighter);
    data.CHARACTER_INFO = row.info;
    // The animation name is also the name of the art library, so it has to be set before this
    // call.
    ReadHitPoints(data.CHRACTER_ANIM_NAME, data);
    GiveSounds(fighter, data);
    return data;
}

void DB_Character::GenerateDiePrefab(int character_index, UNIT::SIDE side, Node& owner, Node& holder, int) {
    const auto prop = std::ranges::find(kDieProps, character_index, &DieProp::fighter);
    // Only fighters 3, 9 and 10 have a prop. An unknown index matches none and throws nothing,
    // rather than falling back to the first fighter.
    if (prop == std::end(kDieProps)) return;

    const bool left = side == UNIT::SIDE::LEFT;
    const DieProp::Pose& pose = left ? prop->left : prop->right;
    auto* piece = Templates::Instantiate<SC_CharActionObject>(std::string(kDiePropFolder) + prop->name, holder);
    if (!piece) return;

    // The holder may be mirrored or scaled; the prop is posed in the world.
    Node& node = piece->GetNode();
    const Vec3 holder_scale = holder.WorldScale();
    const float x = owner.WorldPosition().x + (left ? -prop->distance : prop->distance);
    // Dividing by the holder's world scale cancels it: under a holder scaled by -2, a pose of 1 is
    // stored as -0.5 and shows as 1. The holder's x and y scales must not be 0.
    node.scale = {pose.scale_x / holder_scale.x, pose.scale_y / holder_scale.y, 1};
    // A mirrored holder reverses the sense of a turn, so 60 degrees is stored as -60 to look the
    // same.
    node.rotation = {0, 0, holder_scale.x < 0 ? -pose.degrees : pose.degrees};
    node.SetWorldPosition({x, prop->height, node.position.z});
    piece->addForeceActionObject(side);
}

/*
 * Builds the movable things on the track by filling an empty node with components.
 * RegisterWorldTemplates files one builder under each template name, and a builder runs when it is
 * handed a node: it adds the parts, then links them through the handles of the game's own
 * component. The aura and prop tables hold the numbers that tell their entries apart. AddAnimation
 * is the shared step for bag coins, loose coins, dust and hit effects, while the bag's own flight
 * is made of keyframes by FlyOff.
 */
#include "game/data/DB_Aura.h"
#include "game/data/DB_Hit.h"
#include "game/gameplay/DynamicEmitterSprite2D.h"
#include "game/gameplay/SC_CharActionObject.h"
#include "game/gameplay/SC_EffectActionObject.h"
#include "game/gameplay/SC_ParticleSystemSupport.h"
#include "game/gameplay/SC_PassionCoin.h"
#include "game/gameplay/SC_Sandbag.h"
#include "game/gameplay/SC_Sandbag_Sprite.h"
#include "platform/Format.h"
#include "platform/Templates.h"
#include "scene/World.h"

namespace {

using Property = KeyframeClip::Property;

constexpr float kBagHalfWidth = 10;
constexpr float kCarriedCoinHeight = 32;
// Both times count from the start of the clip, so the bag hangs for 0.05 s and has the remaining
// 0.27 s to fly.
constexpr float kImpactSeconds = 0.05f;
constexpr float kFlightSeconds = 0.32f;
// A combo doubles an effect, and even then it must not cover the next bag.
constexpr float kHitEffectSize = 0.75f;

struct Aura {
    float rate;
    ParticleSettings particles;
    // Added to kOrderFighter: the default draws at 58, behind the fighter, and an entry with 1
    // draws at 61, in front.
    int order_from_fighter = -2;
};

// In the order of the catalog, after its entry for no aura.
const Aura kAuras[] = {
    {1600,
     {.lifetime = {0.25f, 0.55f},
      .speed = {25, 70},
      .direction = {55, 125},
      .gravity = {0, 90},
      .size = 5.5f,
      .end_size = 0.3f,
      .color = Color::Hex(0xffdf4f),
      .end_color = Color::Hex(0xd9323f, 0.7f)}},
    {1800,
     {.lifetime = {0.35f, 0.5f},
      .speed = {12, 34},
      .size = 6.6f,
      .end_size = 0.75f,
      .color = Color::Hex(0xa2e0ff, 0.7f),
      .end_color = Color::Hex(0x2f74dc, 0)}},
    {70,
     {.sprites = {"aura_glare"},
      .lifetime = {0.4f, 0.8f},
      .speed = {15, 40},
      .direction = {20, 160},
      .size = 1.1f,
      .end_size = 0.2f,
      .color = Color::Hex(0xd8f4ff),
      .end_color = Color::Hex(0x4fb0f5)},
     1},
    {260,
     {.sprites = {"aura_glow"},
      .lifetime = {0.3f, 0.55f},
      .speed = {30, 80},
      .direction = {30, 150},
      .gravity = {0, 160},
      .size = 1.5f,
      .end_size = 0.3f,
      .color = Color::Hex(0x4fb0f5),
      .end_color = Color::Hex(0x2f74dc, 0.3f),
      .blend = Blend::kAdditive}},
    {320,
     {.sprites = {"aura_flame"},
      .lifetime = {0.3f, 0.55f},
      .speed = {25, 70},
      .direction = {45, 135},
      .gravity = {0, 140},
      .size = 1.6f,
      .end_size = 0.35f,
      .color = Color::Hex(0xffb02e, 0.9f),
      .end_color = Color::Hex(0xe24b9a, 0.3f),
      .blend = Blend::kAdditive}},
};

struct Prop {
    const char* name;  // of its template and of its sprite
    Vec2 speed;        // when thrown to the right, in units a second
    float spin;        // radians a second
};

constexpr Prop kProps[] = {
    {"Char_Sub_004_Shoe_Chinese_Girl", {60, 20}, -9},
    {"Char_Sub_010_Shoe_Yellow_Girl", {75, 190}, -7},
    {"Char_Sub_011_Bag", {60, 120}, -3},
};

void AddSpinningCoin(Node& node) { AddAnimation(node, "Track/Coin", "Spin", kOrderFighter - 2); }

// It hangs on the fist for a moment, which gives the punch its weight, and is then out of the next bag's way at once.
KeyframeClip FlyOff(std::string name, SC_Sandbag_Sprite& drawing, float heading) {
    const Handle<Node> node = drawing;
    // Makes a track of three keys, at 0, 0.05 and 0.32 seconds. With a heading of -1 the x keys
    // become -3, -12 and -330; the height takes no heading, so both directions rise alike.
    const auto track = [&](Property property, float struck, float released, float gone) {
        return KeyframeClip::Track{node, property, {{0, struck}, {kImpactSeconds, released}, {kFlightSeconds, gone}}};
    };
    // Flinch fires with the first key and Gone at the very end of the clip. Length, last key and
    // last event share kFlightSeconds and have to move together.
    return {.name = std::move(name),
            .length = kFlightSeconds,
            .tracks = {track(Property::kX, heading * 3, heading * 12, heading * 330), track(Property::kY, 2, 6, 150),
                       track(Property::kAngle, heading * -8, heading * -18, heading * -240)},
            .events = {{0, {&drawing, &SC_Sandbag_Sprite::Flinch}},
                       {kFlightSeconds, {&drawing, &SC_Sandbag_Sprite::Gone}}}};
}

// The flight clips move the "sprite" child alone, so the collider and the coin, which are its
// siblings, do not travel with the drawing. The relay must be added before the clips are made,
// because their events hold its address.
void BuildSandbag(Node& node) {
    auto& bag = node.Add<SC_Sandbag>();

    Node& drawing = node.Child("sprite");
    bag.Sprite_Sandbag = drawing.Add<Sprite>();
    bag._animator = drawing.Add<SpriteAnimator>();
    auto& relay = drawing.Add<SC_Sandbag_Sprite>();
    bag.anim = node.Add<KeyframeAnimation>();
    bag.anim->clips = {FlyOff(SC_Sandbag::kFlyLeftClip, relay, -1), FlyOff(SC_Sandbag::kFlyRightClip, relay, 1)};

    Node& body = node.Child("collider");
    body.tag = SC_Sandbag::kColliderTag;
    bag.arColliders = {body.Add<Collider>(-kBagHalfWidth, kBagHalfWidth)};

    bag.Obj_Coin = node.Child("coin");
    bag.Obj_Coin->position.y = kCarriedCoinHeight;
    // Hidden at first. AddAnimation sets play_on_show, so the coin starts to spin when it is
    // shown.
    bag.Obj_Coin->SetActive(false);
    AddSpinningCoin(*bag.Obj_Coin);
}

void BuildPassionCoin(Node& node) {
    node.Add<SC_PassionCoin>();
    AddSpinningCoin(node);
}

void BuildStepDust(Node& node) {
    AddAnimation(node, "Track/Dust", "Puff", kOrderFighter - 4);
    node.Add<SC_EffectActionObject>();
}

void BuildHitEffect(Node& node, int index) {
    SpriteAnimator& animator = AddAnimation(node, HitEffectPath(index), "Play", 0);
    // Scales whatever the sprite already has. At 0.75, the doubling by a combo ends at 1.5 times
    // the normal size instead of 2.
    animator.GetSprite().units_per_pixel *= kHitEffectSize;
    // The effect switches itself off when its clip ends; showing it again replays the clip from
    // play_on_show.
    animator.on_completed = [](SpriteAnimator& done, const SpriteClip&) { done.SetActive(false); };
    node.Add<SC_ParticleSystemSupport>().arParticleRenderer = {animator.GetSprite()};
}

void BuildAura(Node& node, const Aura& aura) {
    auto& particles = node.Add<ParticleSystem>(aura.particles);
    // Set here for all auras, so the table entries need not carry it.
    particles.settings.world_space = true;  // they stay behind as the fighter steps on
    particles.sorting_order = kOrderFighter + aura.order_from_fighter;
    node.Add<DynamicEmitterSprite2D>().EmissionRate = aura.rate;
}

void BuildProp(Node& node, const Prop& prop) {
    constexpr float kRestingHeight = 5;
    constexpr float kPushesASecond = 60;  // a push lasts one physics step
    auto& sprite = node.Add<Sprite>();
    sprite.SetSprite(prop.name);
    sprite.sorting_order = kOrderFighter + 1;

    auto& piece = node.Add<SC_CharActionObject>();
    piece.rigidThis = node.Add<RigidBody>();
    // The floor is raised by the resting height, so the piece stops 5 units above the track
    // instead of sinking into it with its middle.
    piece.rigidThis->floor = kFloorY + kRestingHeight;
    piece.Random_Start_Rotation = false;
    piece.Start_Add_Force_Angle = true;
    // A force that lasts a sixtieth of a second must be 60 times the wanted speed: 75 in the table
    // becomes 4500 here, and one step turns that back into 75 units a second.
    piece.fAddForceX = prop.speed.x * kPushesASecond;
    piece.fAddForceY = prop.speed.y * kPushesASecond;
    // A spin of -9 becomes -270 for each of the two pushes, together -540, which one step turns
    // back into -9 radians a second.
    piece.fAddForceAngleZ = prop.spin * kPushesASecond / 2;  // it is given twice
}

}  // namespace

// Returns the animator so that a caller can adjust it further, as BuildHitEffect does with the
// size and the completion handler.
SpriteAnimator& AddAnimation(Node& node, std::string_view sheet, std::string clip, int order) {
    node.Add<Sprite>().sorting_order = order;
    auto& animator = node.Add<SpriteAnimator>();
    animator.library = Assets::LoadLibrary(sheet);
    animator.default_clip = std::move(clip);
    animator.play_on_show = true;
    return animator;
}

std::string HitEffectPath(int hit_index) { return "Hit/" + Padded(hit_index, 3); }

void RegisterWorldTemplates() {
    const std::string prefabs = UNIT::PATH_PREFAB;
    const std::string fighter_things = prefabs + "Character_Obj_Prefab/";
    Templates::Register(prefabs + "Pref_Sandbag", BuildSandbag);
    Templates::Register(prefabs + "Passion_Coin", BuildPassionCoin);
    Templates::Register(fighter_things + "Step_Dust", BuildStepDust);
    for (const Prop& prop : kProps) {
        // The builder keeps a reference to the table entry, not to a local copy. That holds
        // because kProps lives as long as the program.
        Templates::Register(fighter_things + prop.name, [&prop](Node& node) { BuildProp(node, prop); });
    }
    for (int index = 0; index < DB_Hit::kCount; ++index) {
        // The index is captured by value, since the builder runs after this loop has ended.
        Templates::Register(HitEffectPath(index), [index](Node& node) { BuildHitEffect(node, index); });
    }
    for (size_t i = 0; i < std::size(kAuras); ++i) {
        // The catalog's entry 0 stands for no aura, so kAuras[0] belongs to arAuraIndex[1]. A new
        // aura must take the same place in both lists, and the catalog must be at least one longer
        // than kAuras.
        Templates::Register(DB_Aura::getAuraData(DB_Aura::arAuraIndex[i + 1]).SPRITE_PARTICLE_PREFAB_NAME,
                            [i](Node& node) { BuildAura(node, kAuras[i]); });
    }
}

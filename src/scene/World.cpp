/*
 * Builds the node tree of the playfield: the place, the play controller with its two lanes, and
 * the hit effects. AddPlayController calls AddPlayer for each lane, which adds the run controller,
 * a fighter through AddFighter and the markers. Zones, props and dust hang below the lane, while
 * the animated layers hang below the fighter and turn with it.
 */
#include "scene/World.h"

#include "game/gameplay/ColliderAttackZone.h"
#include "game/gameplay/ColliderPlayerDeadZone.h"
#include "game/gameplay/PlaceController.h"
#include "game/gameplay/SA_Alpha.h"
#include "game/gameplay/SC_EffectController.h"
#include "game/gameplay/SC_PlayController.h"
#include "game/gameplay/SC_Player.h"
#include "game/gameplay/SC_PlayerController.h"
#include "game/gameplay/SC_Sandbag_Next.h"
#include "platform/Physics.h"

namespace {

// An assault punch reaches this stretch beside the fighter; a runner that comes nearer than the body kills.
constexpr float kReachFrom = 15;
constexpr float kReachTo = 75;
// With the reach starting at 15, a strip of 3 on either side of the body belongs to neither zone.
constexpr float kBodyHalfWidth = 12;

constexpr float kDustBaseY = -38;  // where a fighter puts its dust, whose pivot belongs on the floor
constexpr int kHitEffectCopies = 6;

SpriteAnimator& AddLayer(Node& fighter, std::string name, int order) {
    Node& node = fighter.Child(std::move(name));
    node.position.y = kFloorY;
    node.Add<Sprite>().sorting_order = order;
    return node.Add<SpriteAnimator>();
}

template <class Zone>
Zone& AddZone(Node& holder, std::string name, float left, float right) {
    Node& node = holder.Child(std::move(name));
    node.Add<Collider>(left, right, true);
    node.SetActive(false);
    return node.Add<Zone>();
}

// Beside the fighter and not below it, or they would swap sides whenever it turns.
void AddZones(Node& holder, SC_Player& fighter) {
    fighter.colliderPlayerDeadZone = AddZone<ColliderPlayerDeadZone>(holder, "body", -kBodyHalfWidth, kBodyHalfWidth);
    // Bounds go from smaller to larger, so the left zone mirrors the right one as -75 to -15.
    fighter.colliderAttackZone_Left = AddZone<ColliderAttackZone>(holder, "left", -kReachTo, -kReachFrom);
    fighter.colliderAttackZone_Right = AddZone<ColliderAttackZone>(holder, "right", kReachFrom, kReachTo);
    // The left zone keeps the side that its class starts with.
    fighter.colliderAttackZone_Right->_side = UNIT::SIDE::RIGHT;
}

SC_Player& AddFighter(Node& lane, int order) {
    Node& node = lane.Child("fighter");
    auto& fighter = node.Add<SC_Player>();
    fighter._animator = AddLayer(node, "body", order);
    // From back to front: shadow at order - 5, dash at order - 1, body at order.
    fighter._animator_shadow = AddLayer(node, "shadow", order - 5);
    fighter._animator_dash = AddLayer(node, "dash", order - 1);
    fighter.Sprite_Character = fighter._animator->GetSprite();
    fighter.GameObject_Effects_Character = lane.Child("props");
    AddZones(lane.Child("zones"), fighter);

    // Dust is placed by world x, so its holder undoes the lane's scale.
    Node& dust = lane.Child("dust");
    // At a lane scale of 0.5 this gives 2, and 0.5 * 2 = 1 leaves x unstretched. The lane's scale
    // must not be zero.
    dust.scale.x = 1 / lane.scale.x;
    // Dust put at -38 in this holder lands on the lane's floor: kFloorY + 38 - 38 = kFloorY.
    dust.position.y = kFloorY - kDustBaseY;
    fighter.GameObject_Effect_StepDust = dust;
    return fighter;
}

SC_Sandbag_Next& AddMarker(Node& holder, int style) {
    Node& node = holder.Child("next_marker_" + std::to_string(style));
    node.position.y = kFloorY;
    node.SetActive(false);

    auto& sprite = node.Add<Sprite>();
    // The node's name doubles as the sprite's name, so renaming the node changes the picture it
    // asks for.
    sprite.SetSprite(node.name);
    sprite.sorting_order = kOrderMarker;

    auto& blinker = node.Add<SA_Alpha>();
    blinker.Loop = true;
    blinker.Alpha_Min = 0.65f;
    blinker.addAlpha = -1.5f;
    blinker.zeroDestroy = false;

    auto& marker = node.Add<SC_Sandbag_Next>();
    marker.Sprite_Next_Position = sprite;
    marker.saAlpha = {blinker};
    return marker;
}

SC_PlayerController& AddPlayer(Node& lane, int player_order, int sorting_order) {
    auto& run = lane.Add<SC_PlayerController>();
    run.iPlayerOrder = player_order;
    run.player = AddFighter(lane, sorting_order);
    // The run and its fighter point at each other; run.player must be set first, as it is
    // dereferenced here.
    run.player->playerController = run;
    run.OBJ_Sandbags = lane.Child("bags");
    run.OBJ_PassionCoins = lane.Child("coins");
    Node& markers = lane.Child("markers");
    for (int style = 0; style < SC_PlayerController::kMarkerStyles; ++style) {
        run.arNextPositionSandbag[style] = AddMarker(markers, style);
    }
    return run;
}

void AddPlayController(Node& node) {
    auto& play = node.Add<SC_PlayController>();
    play.playerController_1 = AddPlayer(node.Child("player"), UNIT::PLAYER_ME, kOrderFighter);

    Node& far_lane = node.Child("opponent");
    // Set before AddPlayer, since AddFighter reads scale.x for the dust holder and would otherwise
    // undo the wrong scale.
    far_lane.scale = {SC_Player::kOpponentScale, SC_Player::kOpponentScale, 1};
    far_lane.position.y = SC_Player::kOpponentRise;
    far_lane.SetActive(false);
    play.playerController_2 = AddPlayer(far_lane, UNIT::PLAYER_PVP_ENEMYI, kOrderOpponent);
}

void AddHitEffects(Node& node) {
    auto& effects = node.Add<SC_EffectController>();
    for (int index = 0; index < DB_Hit::kCount; ++index) {
        // Entries are added in index order, so entry n belongs to hit n, with six copies asked for
        // each.
        effects.AR_HIT_EFFECTS_GAMEOBJECT.emplace_back(HitEffectPath(index), kHitEffectCopies);
    }
}

}  // namespace

void BuildWorld(Node& root) {
    Node& world = root.Child("world");
    world.Child("Scene_Field_Controller").Add<PlaceController>();
    AddPlayController(world.Child("SC_PlayController"));
    AddHitEffects(world.Child("SC_EffectController"));
}

/*
 * Runs a pooled bag from its placing to its removal. ChangeSandbag loads the kind of bag, whose
 * height Generate needs when it places the bag, so it comes first. OnFrame then slides a note,
 * advances a runner and carries on a fade. Hit switches the colliders off and starts the die clip,
 * the fly-off or both; the clip's "DIE" event can start a flight or a fade later. Gone puts the
 * bag away, and the next Generate undoes what the last use left behind.
 */
#include "game/gameplay/SC_Sandbag.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "game/frame/GControl.h"
#include "game/gameplay/SC_Player.h"
#include "game/gameplay/SC_PlayerController.h"

namespace {

constexpr float kFloor = -57;

constexpr int kNearestNoteOrder = 57;
constexpr float fMoveSpeed_SandbagType3 = 10;  // a note covers this many times its distance a second

// A runner comes out of the depth: it starts raised and far back, and sinks as its order rises.
constexpr int minLayerOrder = 19;
constexpr int kRunnerOrderAtCentre = 56;
constexpr float kRunnerRise = 14;
constexpr float kRunnerSinkPerOrder = 0.3f;

// Applied once a frame, whatever the frame's length: from alpha 1 it goes 0.4, 0.16, 0.064, so the
// third frame falls below kFadedOut and ends the fade.
constexpr float kFadePerFrame = 0.4f;
constexpr float kFadedOut = 0.1f;

float EntryX(UNIT::SIDE side) {
    return side == UNIT::SIDE::RIGHT ? UNIT::OBJECT_POSITION_EXTRA_RIGHT : UNIT::OBJECT_POSITION_EXTRA_LEFT;
}

}  // namespace

// The tag is checked first, as the parent of some other collider's node need not be a bag. Gives
// null for a collider without the tag.
SC_Sandbag* SC_Sandbag::Of(const Collider& collider) {
    const Node& node = collider.GetNode();
    return node.tag == kColliderTag ? node.Parent()->Get<SC_Sandbag>() : nullptr;
}

void SC_Sandbag::OnStart() { _animator->on_event = {this, &SC_Sandbag::AnimationEventDelegate}; }

void SC_Sandbag::OnFrame() {
    if (iType == kNote) {
        Vec3& position = GetNode().position;
        // Covers a share of the remaining way, so a note slows down as it arrives: 0.02 s covers a
        // fifth. The clamp keeps a frame longer than 0.1 s from overshooting the target.
        position = Lerp(position, moveTarget, Clamp01(GControl::deltaTime() * fMoveSpeed_SandbagType3));
    }
    if (iType == kRunner && isSelfMovable) Run();
    if (isHitTransparency) Fade();
    if (std::exchange(isStopAndPlayAnimation, false)) SetShader_Color();
}

void SC_Sandbag::Generate(int TYPE, float VALUE, int POSITION, int PLAYER_POS_INDEX, int ADD_COIN_VALUE) {
    SetActive(true);
    CarryCoin(std::min(ADD_COIN_VALUE, 1));
    iType = TYPE;
    fValue = VALUE;
    POS_INDEX = POSITION;
    // A bag on the fighter's own slot counts as RIGHT. For kPreviewSlot each slot of the track is
    // lower, which gives LEFT.
    mSide = POSITION < PLAYER_POS_INDEX ? UNIT::SIDE::LEFT : UNIT::SIDE::RIGHT;
    // Place reads iType, POS_INDEX and mSide, so it must follow them.
    Place();

    // A bag that was put away while leaving must not go on leaving.
    anim->Stop();
    isHitTransparency = false;
    color_doing = kWhite;

    Node& drawing = Sprite_Sandbag->GetNode();
    drawing.position = drawing.rotation = {};
    drawing.scale = {mSide == UNIT::SIDE::LEFT ? -1.0f : 1.0f, 1, 1};
    Sprite_Sandbag->color = PLAYER_POS_INDEX == kPreviewSlot || playController->IsMe() ? kWhite : tint;
    _animator->Play(DB_Sandbag::ANIMATION_NAME_ACTION_1);
    // Hit switched these off, and without this a reused bag could not be struck.
    for (Collider* collider : arColliders) collider->SetEnabled(true);
}

void SC_Sandbag::Place() {
    Node& node = GetNode();
    node.rotation = {};
    isSelfMovable = iType == kRunner;
    if (iType == kNote) {
        iPosIndex = POS_INDEX;
        // The target is set along with the position; otherwise OnFrame would slide the note
        // towards the target of its last use.
        node.position = moveTarget = OnRow();
    } else if (iType == kRunner) {
        node.position = StandingAt(EntryX(mSide));
        fSandbag_PosX = node.position.x;
        fSandbag_PosY = node.position.y;
    } else {
        node.position = OnSlot();
    }
}

Vec3 SC_Sandbag::StandingAt(float x) const { return {x, bag.posY + kFloor, 0}; }

// A live opponent's slots come from the network.
Vec3 SC_Sandbag::OnSlot() const {
    return StandingAt(UNIT::OBJECT_POSITIONS[std::clamp(POS_INDEX, 0, SANDBAG_POS_COUNT - 1)]);
}

// A punched note is still moved on with the row while it flies, and can run off its end.
Vec3 SC_Sandbag::OnRow() const {
    return StandingAt(UNIT::OBJECT_POSITIONS_MODE_3[std::clamp(iPosIndex, 0, kRowLength - 1)]);
}

void SC_Sandbag::CarryCoin(int coins) {
    iCoinValue = coins;
    if (Obj_Coin) Obj_Coin->SetActive(coins > 0);
}

void SC_Sandbag::ChangeSandbag(int TYPE, bool ANI_RESET) {
    bag = DB_Sandbag::GetSandbagData(TYPE);
    _animator->library = Assets::LoadLibrary(bag.SANDBAG_ANIM_NAME);
    if (ANI_RESET) {
        _animator->Stop();
        _animator->Play(DB_Sandbag::ANIMATION_NAME_ACTION_1);
    }
    GetNode().position.y = bag.posY;
}

void SC_Sandbag::Reposition() {
    POS_INDEX = std::clamp(POS_INDEX, 0, SANDBAG_POS_COUNT - 1);
    GetNode().position = OnSlot();
}

void SC_Sandbag::ResetSortingOrder(bool PLAYER_DIE, int PLAYER_SORTING_ORDER) {
    const bool in_front = PLAYER_DIE ? bag.aliveFoward : bag.dieFoward;
    // With the fighter at order 50, the bag gets 53 in front or 47 behind.
    Sprite_Sandbag->sorting_order = PLAYER_SORTING_ORDER + (in_front ? kOrderFromFighter : -kOrderFromFighter);
}

// Moves a note one slot towards the middle of the row, slot 7. A note from the left that arrives
// on slot 6, or one from the right on slot 8, is the next to reach the middle and enters its side
// and order_index in the player.
void SC_Sandbag::MoveToNext() {
    if (!IsActive()) return;
    const int inwards = mSide == UNIT::SIDE::LEFT ? 1 : -1;
    iPosIndex += inwards;
    if (iPosIndex + inwards == kRowMiddle) {
        playController->player->side_mode_jabjab_right_sandbag_side = mSide;
        playController->player->iSandbagArrayOrderCurrent = order_index;
    }
    const int distance = std::abs(iPosIndex - kRowMiddle);
    // Nearer notes are drawn over farther ones: slot 7 gets 57, slot 6 gets 56 and slot 0 gets 50.
    // Beyond the ends of the row the order is 57 again.
    Sprite_Sandbag->sorting_order = kNearestNoteOrder - (distance <= kRowMiddle ? distance : 0);
    moveTarget = OnRow();
}

void SC_Sandbag::Run() {
    const float distance = fValue * GControl::deltaTime();
    fSandbag_PosX += mSide == UNIT::SIDE::RIGHT ? -distance : distance;
    // EntryX has the sign of the runner's side, so the progress rises from 0 to 1 on both. At half
    // way, x 125 of 250, 37 of the 75 orders have risen, which gives sorting order 18 and a height
    // of 14 - 11.1 = 2.9 above fSandbag_PosY.
    fCurrentPosCal = 1 - fSandbag_PosX / EntryX(mSide);
    const int orders_risen = TruncateToInt(fCurrentPosCal * (minLayerOrder + kRunnerOrderAtCentre));
    Sprite_Sandbag->sorting_order = orders_risen - minLayerOrder;
    GetNode().position = {fSandbag_PosX, fSandbag_PosY + kRunnerRise - kRunnerSinkPerOrder * orders_risen, 0};
}

void SC_Sandbag::Hit(int /*CALLER*/, UNIT::SIDE side) {
    if (iType == kRunner) fValue = 0;
    // Keeps one bag from being struck twice while it leaves.
    for (Collider* collider : arColliders) collider->SetEnabled(false);
    if (bag.DIE_TYPE != DB_Sandbag::SANDBAG_DIE_TYPE_FLY) _animator->Play(DB_Sandbag::ANIMATION_NAME_ACTION_2);
    // A bag that has both a die clip and a flight starts them together here. If side is N, FlyOff
    // does nothing yet, and the clip's "DIE" event sends the bag off by mSide.
    if (bag.DIE_TYPE != DB_Sandbag::SANDBAG_DIE_TYPE_DIE_ANI_AND_TRANSPARENCY) FlyOff(side);
    if (iCoinValue < 1) return;
    playController->CollectCoins(iCoinValue);
    CarryCoin(0);
}

void SC_Sandbag::AnimationEventDelegate(SpriteAnimator&, const SpriteClip& clip, int frameNum) {
    const SpriteClip::Frame& frame = clip.frames[frameNum];
    if (frame.event != "DIE") return;
    switch (frame.event_int) {
        case DB_Sandbag::SANDBAG_DIE_TYPE_FLY:
        case DB_Sandbag::SANDBAG_DIE_TYPE_DIE_ANI_AND_FLY: Hit_Fly(); break;
        case DB_Sandbag::SANDBAG_DIE_TYPE_DIE_ANI_AND_TRANSPARENCY: Hit_Transparency(); break;
    }
}

void SC_Sandbag::Hit_Fly() { FlyOff(mSide); }

void SC_Sandbag::FlyOff(UNIT::SIDE side) {
    // Lets the "DIE" event arrive during a flight that Hit already began without starting it
    // again.
    if (side == UNIT::SIDE::N || anim->IsPlaying()) return;
    anim->Play(side == UNIT::SIDE::LEFT ? kFlyLeftClip : kFlyRightClip);
}

void SC_Sandbag::Fade() {
    color_doing.a *= kFadePerFrame;
    Sprite_Sandbag->color = color_doing;
    if (color_doing.a >= kFadedOut) return;
    isHitTransparency = false;
    Gone();
}

void SC_Sandbag::Gone() {
    // A bag in the pool must not be left as a note or a runner.
    iType = kStanding;
    SetActive(false);
}

void SC_Sandbag::SetColor(float R, float G, float B, float A) { Sprite_Sandbag->color = tint = {R, G, B, A}; }

void SC_Sandbag::SetShader_Color() {
    isColorShader = true;
    Sprite_Sandbag->grey = false;
}

void SC_Sandbag::SetShader_Gray() {
    isColorShader = false;
    Sprite_Sandbag->grey = true;
}

// Toggles a grey bag: the first call colours it and sets isColorShaderChangeImsi, the next one
// turns it grey again. A bag coloured by other means is left as it is.
void SC_Sandbag::SetShaderColor() {
    if (std::exchange(isColorShaderChangeImsi, false)) {
        SetShader_Gray();
    } else if (!isColorShader) {
        isColorShaderChangeImsi = true;
        SetShader_Color();
    }
}

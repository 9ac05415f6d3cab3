#pragma once

#include <vector>

#include "game/data/DB_Sandbag.h"
#include "game/gameplay/UNIT.h"
#include "platform/Keyframes.h"
#include "platform/Physics.h"
#include "platform/Scene.h"
#include "platform/Sprites.h"

class SC_PlayerController;

// A pooled punching bag. It stands on a slot, slides along the jab-jab row or runs in, until a punch sends it off.
class SC_Sandbag : public Component {
public:
    static constexpr int SANDBAG_POS_COUNT = 7;
    static constexpr int kRowLength = UNIT::OBJECT_POSITIONS_MODE_3.size();
    static constexpr int kRowMiddle = kRowLength / 2;
    static constexpr int kStanding = 1;
    static constexpr int kNote = 3;
    static constexpr int kRunner = 4;
    static constexpr int kOrderFromFighter = 3;  // sorting steps in front of or behind the fighter
    static constexpr int kPreviewSlot = 1000;    // as the fighter's slot: a bag without an owner, shown in a menu
    static constexpr const char* kColliderTag = "Sandbag";
    static constexpr const char* kFlyLeftClip = "Anim_Sandbag_Gone_Left";
    static constexpr const char* kFlyRightClip = "Anim_Sandbag_Gone_Right";

    // Set by the template.
    Handle<Sprite> Sprite_Sandbag;
    Handle<SpriteAnimator> _animator;
    std::vector<Handle<Collider>> arColliders;
    Handle<KeyframeAnimation> anim;
    Handle<Node> Obj_Coin;
    bool isStopAndPlayAnimation = false;  // the next frame gives it the colour look

    // Set by the pool.
    Handle<SC_PlayerController> playController;
    int order_index = -1;

    DB_Sandbag::SandbagData bag;
    int iType = kStanding;
    int POS_INDEX = -1;
    int iPosIndex = -1;  // a note's slot on the row
    UNIT::SIDE mSide = UNIT::SIDE::LEFT;
    int iCoinValue = 0;
    bool isSelfMovable = false;

    // The bag that a collider belongs to, if any.
    static SC_Sandbag* Of(const Collider& collider);

    // VALUE is a runner's speed in units a second.
    void Generate(int TYPE, float VALUE, int POSITION, int PLAYER_POS_INDEX, int ADD_COIN_VALUE);
    void ChangeSandbag(int TYPE, bool ANI_RESET);
    void Reposition();
    void ResetSortingOrder(bool PLAYER_DIE,
                           int PLAYER_SORTING_ORDER);  // despite its name, true while the fighter lives
    void MoveToNext();
    void StopMoving() { isSelfMovable = false; }
    int getPositionIndex() const { return POS_INDEX; }

    void Hit(int CALLER, UNIT::SIDE side);
    void Hit_Fly();
    void Hit_Transparency() { isHitTransparency = true; }
    void Gone();

    void SetColor(float R, float G, float B, float A);
    void SetShader_Color();
    void SetShader_Gray();
    void SetShaderColor();

    void OnStart() override;
    void OnFrame() override;

private:
    void AnimationEventDelegate(SpriteAnimator& animator, const SpriteClip& clip, int frameNum);
    Vec3 StandingAt(float x) const;
    Vec3 OnSlot() const;
    Vec3 OnRow() const;
    void Place();
    void CarryCoin(int coins);
    void FlyOff(UNIT::SIDE side);
    void Run();
    void Fade();

    float fValue = 1;
    float fSandbag_PosX = 0;
    float fSandbag_PosY = 0;
    float fCurrentPosCal = 0;  // a runner's progress: 0 at its entry, 1 at the centre
    Vec3 moveTarget{1, 1, 1};
    bool isHitTransparency = false;
    Color tint;  // what SetColor gave it; a fade paints over that
    Color color_doing;
    bool isColorShader = false;
    bool isColorShaderChangeImsi = false;  // coloured by the toggle, which takes it back next time
};

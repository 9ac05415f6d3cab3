// What a run looks like: the bags' skin, the fighter's tint, effect and aura, and its warm-up.

#include "game/data/DB_Aura.h"
#include "game/gameplay/DynamicEmitterSprite2D.h"
#include "game/gameplay/FillPool.h"
#include "game/gameplay/SC_EffectController.h"
#include "game/gameplay/SC_Player.h"
#include "game/gameplay/SC_PlayerController.h"
#include "game/gameplay/SC_Sandbag.h"
#include "game/ui/Shorthand.h"
#include "platform/Random.h"

namespace {

constexpr int kKeepBag = -1;
constexpr int kColourLook = 1;
constexpr int kGreyLook = 2;

// One step of the warm-up: seconds to wait before the punch, and its kind as an offset from
// kClipAttack1.
struct WarmUpPunch {
    float wait;
    int kind;
};
// The punches fall at 0.5, 1.0 and 1.2 seconds; the last is of another kind and follows more
// quickly.
constexpr WarmUpPunch kWarmUp[] = {{0.5f, 0}, {0.5f, 0}, {0.2f, 1}};

const std::vector<int>& CharacterOrder() { return DB_Character::listIndex_Character.at(Profile().SEASON_STYLE()); }

}  // namespace

void SC_PlayerController::Sandbag_Gameobject_Instantiate(int COUNT) {
    arSandbags = FillPool<SC_Sandbag>("Pref_Sandbag", "Sandbag_", COUNT, *OBJ_Sandbags);
    for (int i = 0; i < COUNT; ++i) {
        SC_Sandbag& bag = *arSandbags[i];
        bag.order_index = i;
        bag.playController = this;
        // Behind the fighter, until a play sorts the bags by their kind.
        bag.Sprite_Sandbag->sorting_order = player->Sprite_Character->sorting_order - SC_Sandbag::kOrderFromFighter;
        bag.ChangeSandbag(Profile().getCurrentSandbag_Index(), true);
    }
}

void SC_PlayerController::Sandbag_Gameobject_Change(int TYPE, bool ANI_RESET) {
    // Only -1 keeps the present skin; another index outside the catalogue falls back through
    // IndexOrFirst.
    if (TYPE == kKeepBag) return;
    for (SC_Sandbag* bag : arSandbags) {
        bag->ChangeSandbag(Catalog::IndexOrFirst(TYPE, DB_Sandbag::kCount), ANI_RESET);
        bag->Reposition();
    }
}

void SC_PlayerController::Sandbag_Set_SortingLayer(bool PLAYER_ALIVE) {
    // Bags are sorted against the fighter's present order, so a change to that order needs this
    // call again.
    for (SC_Sandbag* bag : arSandbags) bag->ResetSortingOrder(PLAYER_ALIVE, player->Sprite_Character->sorting_order);
}

void SC_PlayerController::Sandbag_AllActiveFalse() {
    for (SC_Sandbag* bag : arSandbags) bag->SetActive(false);
}

void SC_PlayerController::StopAllSandbagMoving() {
    for (SC_Sandbag* bag : arSandbags) bag->StopMoving();
}

void SC_PlayerController::SetColorSandbag(float R, float G, float B, float A) {
    for (SC_Sandbag* bag : arSandbags) bag->SetColor(R, G, B, A);
}

void SC_PlayerController::SetShaderColorSandbag() {
    for (SC_Sandbag* bag : arSandbags) bag->SetShaderColor();
}

void SC_PlayerController::Hit_Gameobject_Change(int /*CALLER*/, int PlayerOrder, int INDEX) {
    // Comes first, because the effect controller is then given the fighter's HIT_EFFECT_INDEX
    // rather than the raw INDEX.
    player->SetHitIndex(10, INDEX);
    SC_EffectController::ins()->SetHitEffectType(PlayerOrder, player->HIT_EFFECT_INDEX);
}

void SC_PlayerController::Aura_Gameobject_Change(int INDEX) {
    Handle<Node>& aura = player->dynamicEmitterSprite2D;
    // The old aura goes before the early return, so that an order index of 0 clears it and puts
    // nothing in its place.
    if (aura) aura->DestroyNow();
    if (Profile().getAura_Order_Index() == 0) return;

    aura = Templates::Instantiate(DB_Aura::getAuraData(INDEX).SPRITE_PARTICLE_PREFAB_NAME, player->GetNode());
    if (!aura) return;
    aura->name = "AURA_SpriteParticle";
    aura->Get<DynamicEmitterSprite2D>()->spriteRenderer_sprite2d = player->Sprite_Character;
    // Mirrors the effect with the fighter: 1 facing left, -1 facing right.
    aura->scale.x = player->side == UNIT::SIDE::LEFT ? 1 : -1;
}

void SC_PlayerController::SetColor(float R, float G, float B, float A) {
    // The fighter, its shadow and its dash layer are separate sprites, so a tint has to reach all
    // three to match.
    for (SpriteAnimator* layer : {player->_animator, player->_animator_shadow, player->_animator_dash}) {
        layer->GetSprite().color = {R, G, B, A};
    }
}

// The Collection greys the whole sheet of a character that is not owned. Any other TYPE_COLOR colours such a sheet
// for as long as an opponent or the trainer wears it, and takes that back the next time.
void SC_PlayerController::SetShaderColorCharacter(int /*CALLER*/, int TYPE_COLOR) {
    if (!player->_animator->library) return;
    // A reference into the library, so the change shows on whatever else draws from the same
    // library.
    bool& grey = player->_animator->library->all_grey;
    // Take a grey sheet and TYPE_COLOR 0 on two calls. The first skips this branch, colours the
    // sheet and sets the flag; the second finds the flag, turns the sheet grey again and clears
    // it. A sheet already in colour with the flag down is left untouched, and kColourLook colours
    // in either case.
    if (TYPE_COLOR != kColourLook && (TYPE_COLOR == kGreyLook || isBeforeGrayColorShader)) {
        isBeforeGrayColorShader = false;
        grey = true;
    } else if (TYPE_COLOR == kColourLook || grey) {
        isBeforeGrayColorShader = true;
        grey = false;
    }
}

void SC_PlayerController::ShowTextEffect_Hit(Vec3 POS, int iHIT) {
    if (bMe && iHIT > 0) Ui().ShowTextEffect_Hit(POS, iHIT);
}

void SC_PlayerController::ShowTextEffect_Combo(Vec3 POS, int iHIT, int iCOMBO) {
    if (bMe && iHIT > 0) Ui().ShowTextEffect_Combo(POS, iHIT, iCOMBO);
}

void SC_PlayerController::DoShadowBoxing() { corPlayCharacterAnimation = StartRoutine(ShadowBox()); }

void SC_PlayerController::StopShadowBoxing() { corPlayCharacterAnimation.Stop(); }

// It is always this device's fighter that warms up, whichever controller asks.
Routine SC_PlayerController::ShadowBox() {
    SC_Player& fighter = *Play().playerController_1->player;
    for (const WarmUpPunch& punch : kWarmUp) {
        co_await Seconds(punch.wait);
        if (fighter.isDie) co_return;  // a punch would replace the death clip, whose end opens the result
        fighter.Animation_Play_Character(SC_Player::kClipAttack1 + punch.kind);
        // Set before the effect and the sound, which get no argument to tell them the kind of
        // punch.
        fighter.iAttack_Type = punch.kind;
        fighter.Generate_Effect();
        fighter.PlayPunchSound();
    }
}

void SC_PlayerController::changeCharacterOrderBy() {
    // The index moves before it is used: a list of three is shown as 1, 2, 0. The remainder also
    // brings the index back into range when another season style has a shorter list.
    iCharacterIndexOrderChange = (iCharacterIndexOrderChange + 1) % CharacterOrder().size();
    player->SetCharacter(4, CharacterOrder()[iCharacterIndexOrderChange], true);
}

void SC_PlayerController::changeCharacterRandom() { player->SetCharacter(5, Random::OneOf(CharacterOrder()), true); }

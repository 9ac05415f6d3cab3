/*
 * Checks the visual side of the game: auras born on the fighter's picture, hit effects, dropped
 * props, fades, figures driven by clip events, and a circling camera. Some tests go through the
 * controllers of a running game; others hang a small node under the scene root, set its fields by
 * hand and let game time run. Time advances through the game object alone, so each check holds for
 * a chosen frame or moment. Hand-made figures point to sprite libraries that are locals of the
 * test, which is why those nodes are destroyed before the test returns.
 */
#include "Track.h"
#include "game/data/DB_Aura.h"
#include "game/gameplay/CameraLookAt.h"
#include "game/gameplay/DynamicEmitterSprite2D.h"
#include "game/gameplay/FieldObjects.h"
#include "game/gameplay/SA_Alpha.h"
#include "game/gameplay/SC_EffectController.h"
#include "game/gameplay/SpriteAnimationEventDelegate.h"

namespace {

// Sets the aura in the profile and on the fighter, then looks up the emitter below the fighter's
// node. The result is null when the chosen entry has no aura, so callers may dereference it just
// for entries that have one.
DynamicEmitterSprite2D* WearAura(int id) {
    Profile().SetCurrentAura_Index(id);
    SC_PlayController::Ins()->Aura_Gameobject_Change(UNIT::PLAYER_ME, id);
    return Fighter().GetNode().GetInChildren<DynamicEmitterSprite2D>();
}

// Two frames at 10 a second, of which the second carries the event.
SpriteLibrary LibraryWithEvent(std::string event) {
    SpriteLibrary library;
    library.clips = {{.name = "Play", .frames = {{}, {.event = std::move(event)}}}};
    return library;
}

// The animator keeps a pointer to the library, so the library must outlive the figure or be
// replaced before it goes.
SpriteAnimator& AddFigure(Node& parent, const SpriteLibrary& library) {
    auto& animator = parent.Child("figure").Add<SpriteAnimator>();
    animator.library = &library;
    animator.default_clip = "Play";
    return animator;
}

}  // namespace

TEST(Aura, IsBornOnTheFightersSilhouetteWhicheverWayItFaces) {
    Game game = SettledPlay({.bags = {6}});
    game.PressSlowly("M");
    DynamicEmitterSprite2D& aura = *WearAura(2001);
    for (const auto side : {UNIT::SIDE::LEFT, UNIT::SIDE::RIGHT}) {
        Fighter().Animation_Play_Character(SC_Player::kClipAttack1);
        Fighter().Face(side);
        // Particles left from the other side would be measured against the new pose and would
        // break the exact count of 300.
        aura.particles->Clear();
        aura.Emit(300);
        ASSERT_EQ(aura.particles->Particles().size(), 300u);

        const Sprite& body = *Fighter().Sprite_Character;
        const std::vector<Color> pixels = body.frame->ReadPixels();
        const Affine to_body = body.GetNode().ToWorld().Inverse();
        for (const auto& particle : aura.particles->Particles()) {
            // Takes the particle from world space into the body's own space, which also undoes the
            // mirroring of the facing, then measures from the corner of the bounds in pixels. A
            // point three pixel widths right of that corner gets x = 3.
            const Vec2 pixel =
                (to_body(particle.position) - Vec2{body.Bounds().x, body.Bounds().y}) * (1 / body.units_per_pixel);
            // The small addition keeps a value that rounding left just under a whole row from
            // landing one row off: 11.9999 becomes row 12, not 11.
            const int row = TruncateToInt(pixel.y + 1e-3);
            ASSERT_GT(pixels.at(row * TruncateToInt(body.frame->rect.w) + TruncateToInt(pixel.x)).a, 0);
        }
    }
}

// Sheets are not square, so a picture near an edge must not be read past it.
TEST(Aura, IsNeverBornOfPixelsOffItsSheet) {
    Game game = SettledPlay();
    DynamicEmitterSprite2D& aura = *WearAura(2001);
    Sprite& body = *Fighter().Sprite_Character;
    const SpriteFrame* worn = body.frame;
    ASSERT_NE(worn->library->size.x, worn->library->size.y);
    // Past the bottom, and past the right-hand edge.
    std::array<SpriteFrame, 2> off_the_edge = {*worn, *worn};
    // The added 1 puts the frame exactly one pixel over the edge. On a sheet 1024 high, a frame
    // 100 high starts at 925 and would end at 1025.
    off_the_edge[0].rect.y = worn->library->size.y - worn->rect.h + 1;
    off_the_edge[1].rect.x = worn->library->size.x - worn->rect.w + 1;
    for (const SpriteFrame& frame : off_the_edge) {
        EXPECT_THAT(frame.ReadPixels(), IsEmpty());
        body.frame = &frame;
        aura.particles->Clear();
        aura.Emit(50);
        EXPECT_THAT(aura.particles->Particles(), IsEmpty());
    }
    // The body was pointing into a local array, so the real frame has to be put back before that
    // array goes out of scope. The emission that follows shows that the emitter works again after
    // two frames that gave it no pixels.
    body.frame = worn;
    aura.particles->Clear();
    aura.Emit(50);
    EXPECT_EQ(aura.particles->Particles().size(), 50u);
}

TEST(Aura, EveryOneEmitsAtItsRateAndTheFirstEntryRemovesIt) {
    Game game = AtMainMenu();
    // Entry 0 is left out here because it is the one that takes the aura off; the last line of the
    // test covers it.
    for (size_t i = 1; i < DB_Aura::arAuraIndex.size(); ++i) {
        DynamicEmitterSprite2D& aura = *WearAura(DB_Aura::arAuraIndex[i]);
        game.Frames(12);
        aura.Stop();
        game.Frames(1);
        // Twelve frames are a fifth of a second at 60 frames a second, so a rate of 50 should give
        // about 10 particles. Emission is stopped before the extra frame so that this frame adds
        // none.
        EXPECT_NEAR(aura.particles->Particles().size(), aura.EmissionRate / 5, 1) << i;
    }
    EXPECT_EQ(WearAura(DB_Aura::arAuraIndex[0]), nullptr);
}

TEST(HitEffect, EveryOnePlaysOnceAndHides) {
    Game game = AtMainMenu();
    const auto shown = [] {
        return std::ranges::count_if(SC_EffectController::ins()->GetNode().Children(), &Node::IsShown);
    };
    for (int index = 0; index < DB_Hit::kCount; ++index) {
        SC_EffectController::ins()->ShowHitEffect_Full(UNIT::PLAYER_ME, index, UNIT::SIDE::LEFT, {}, {1, 1, 1});
    }
    // All effects are started within the same frame, so each needs a node of its own to be counted
    // here.
    EXPECT_EQ(shown(), DB_Hit::kCount);
    game.Wait(2);
    EXPECT_EQ(shown(), 0);
}

TEST(DieProp, FallsToTheFloorAndIsGoneInTheNextPlay) {
    Game game = SettledPlay();
    const Node& holder = *Fighter().GameObject_Effects_Character;
    for (const int character : {3, 9, 10}) {
        SC_PlayController::Ins()->SetCharacter(UNIT::PLAYER_ME, character);
        GiveUp(game);
        game.Wait(3);
        ASSERT_EQ(holder.ChildCount(), 1) << character;
        EXPECT_NEAR(holder.ChildAt(0).WorldPosition().y, -52, 3) << character;
        EXPECT_LT(holder.ChildAt(0).WorldPosition().x, -20) << character;
        Retry(game);
        // A prop that stayed behind would also spoil the count of exactly 1 for the next
        // character.
        EXPECT_EQ(holder.ChildCount(), 0);
    }
}

TEST(AlphaFade, SwingsBetweenItsBoundsOrEndsItsObject) {
    Game game = AtMainMenu();
    Node& node = Scene::Root().Child("fading");
    // A handle is used because the fade destroys the object at the end; it then tests as false,
    // where a plain reference would dangle.
    const Handle<Sprite> sprite = node.Add<Sprite>();
    auto& fade = node.Add<SA_Alpha>();
    fade.Loop = true;
    fade.Alpha_Min = 0.2f;
    // Each wait of 0.8 s covers one swing, so the alpha is met near its lower bound, then its
    // upper one, then the lower again.
    for (const float bound : {0.2f, 1.0f, 0.2f}) {
        game.Wait(0.8);
        EXPECT_NEAR(sprite->color.a, bound, 0.07);
    }
    fade.Loop = false;
    fade.activeDelay = 1;
    game.Wait(1);
    EXPECT_TRUE(sprite);
    game.Wait(0.4);
    EXPECT_FALSE(sprite);
}

TEST(Decoration, FiveFiguresTakeTurns) {
    Game game = AtMainMenu();
    const SpriteLibrary library = LibraryWithEvent("NEXT");
    Node& group = Scene::Root().Child("group");
    // The group stays inactive until all five pointers are filled, so that the turns do not begin
    // with a figure missing.
    group.SetActive(false);
    auto& turns = group.Add<FieldObject_015_Santa>();
    for (auto* figure :
         {&turns._animator_1, &turns._animator_2, &turns._animator_3, &turns._animator_4, &turns._animator_5}) {
        *figure = AddFigure(group, library);
        (*figure)->SetActive(figure == &turns._animator_1);
    }
    group.SetActive(true);
    turns._animator_1->PlayFromFrame(0);
    // The event comes with the second clip frame, 6 game frames after a figure starts. Beginning
    // at 3 and going on in steps of 6 puts each check in the middle of a turn, at 3, 9, 15 and so
    // on.
    game.Frames(3);
    for (int turn = 0; turn < 7; ++turn) {
        for (int i = 0; i < 5; ++i) EXPECT_EQ(group.ChildAt(i).IsActive(), i == turn % 5) << turn;
        game.Frames(6);
    }
    // Locals are destroyed in reverse order, so the library would go before the game; the figures
    // that point to it must go first.
    group.DestroyNow();
}

TEST(Decoration, AClipsEventSpinsItsObject) {
    Game game = AtMainMenu();
    const SpriteLibrary spin = LibraryWithEvent("ROTATE_SPIDERMAN"),
                        finish = LibraryWithEvent("ROTATE_SPIDERMAN_FINISH");
    Node& node = Scene::Root().Child("acrobat");
    SpriteAnimator& animator = AddFigure(node, spin);
    node.Add<SpriteAnimationEventDelegate>();
    auto& tween = node.Add<TweenRotation>();
    tween.from.z = 10;
    tween.to.z = 200;
    // With the tween off at the start, the rotation can come from nothing but the clip's event.
    tween.SetEnabled(false);
    for (const auto& [library, angle] : {std::pair{&spin, 200}, {&finish, 10}}) {
        animator.library = library;
        animator.Play("Play");
        game.Wait(1.5);
        EXPECT_FLOAT_EQ(node.rotation.z, angle);
    }
    node.DestroyNow();
}

TEST(CameraLookAt, CirclesTheOriginTurnedToItsTarget) {
    Game game = AtMainMenu();
    Node& camera = Scene::Root().Child("circling");
    camera.Add<CameraLookAt>().target = Scene::Root();
    for (int look = 0; look < 5; ++look) {
        game.Wait(0.3);
        EXPECT_NEAR(camera.position.XY().Length(), 10, 1e-3);
        // Comparing tangents avoids caring about half turns: at x = 5 the tangent must be -0.5,
        // which a yaw of about -26.6 or 153.4 degrees satisfies.
        EXPECT_NEAR(std::tan(camera.rotation.y * kRadiansPerDegree), -camera.position.x / 10, 1e-3);
    }
}

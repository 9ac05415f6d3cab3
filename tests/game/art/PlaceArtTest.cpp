/*
 * Puts places on show at top grade and checks their art in the running game: icons, decorations,
 * sorting orders, and scenery without gaps. ShowPlace switches the place through PlaceController
 * and hands back its manager, and ShowDecoration picks one decoration out of it by type. For
 * moving decorations, Changes samples a probe over time and reduces it to the sequence of distinct
 * states, which a test compares whole.
 */
#include "game/data/DB_Place.h"
#include "game/gameplay/FieldObjects.h"
#include "game/gameplay/PlaceController.h"
#include "game/gameplay/PlaceManager.h"
#include "scene/World.h"
#include "support/Game.h"

namespace {

using testing::ElementsAre;

constexpr int kHawaii = 10, kRio = 13, kMoscow = 14;

PlaceManager& ShowPlace(int index, int grade) {
    PlaceController::Ins()->SetPlace(PlaceController::kOpponentCaller, index, grade, true, false);
    return *PlaceController::Ins()->placeManager;
}

// Asks for the top grade, at which the place carries its full set of decorations, so the wanted
// type is there to be found.
template <class Decoration>
Decoration& ShowDecoration(int place) {
    return *ShowPlace(place, DB_Place::kTopGrade).GetNode().GetInChildren<Decoration>();
}

// The values that the probe answers during that time, without immediate repeats.
template <class Probe>
auto Changes(Game& game, double seconds, Probe probe) {
    std::vector<decltype(probe())> seen;
    // The condition never holds, so the wait runs its full time and serves as a sampler; its
    // result means nothing here.
    game.WaitUntil(
        [&] {
            // The probe runs up to three times per sample, so it must have no side effects.
            if (seen.empty() || seen.back() != probe()) seen.push_back(probe());
            return false;
        },
        seconds);
    return seen;
}

TEST(PlaceArt, EveryPlaceHasItsIconAndSevenDecorationsBehindTheTrack) {
    Game game = AtMainMenu();
    for (int index = 0; index < DB_Place::kCount; ++index) {
        SCOPED_TRACE(DB_Place::PrefabName(index));
        EXPECT_TRUE(Assets::HasSprite(DB_Place::arPlaceData[index].PLACE_ICON_SPRITE_NAME));
        PlaceManager& place = ShowPlace(index, DB_Place::kTopGrade);
        game.Wait(0.1);
        // The grade doubles as the expected number of decorations: a higher top grade demands more
        // of them from each place.
        ASSERT_EQ(std::ssize(place.arActiveObject), DB_Place::kTopGrade);
        for (Node* decoration : place.arActiveObject) {
            // A frame no wider than 1 counts as empty; one sprite with a real frame is enough for
            // a decoration.
            const auto is_drawn = [](const Sprite* sprite) { return sprite->frame && sprite->frame->rect.w > 1; };
            EXPECT_TRUE(std::ranges::any_of(decoration->GetAllInChildren<Sprite>(), is_drawn)) << decoration->name;
        }
        for (const Sprite* sprite : place.GetNode().GetAllInChildren<Sprite>()) {
            EXPECT_TRUE(sprite == place.Sprite_Underlind || sprite->sorting_order < kOrderUnderline);
        }
    }
}

TEST(PlaceArt, TheSharkTurnsRoundAndPassesBehindTheWave) {
    Game game = AtMainMenu();
    auto& shark = ShowDecoration<FieldObject_011_Shark>(kHawaii);
    const auto look = [&] { return std::pair{shark.sprite->sorting_order, shark.GetNode().scale.x}; };
    // Order and direction must flip in the same sample, otherwise a mixed pair such as -44 with 1
    // would add an entry. The wave's -43 lies between the two orders.
    EXPECT_THAT(Changes(game, 20, look), ElementsAre(std::pair{-42, 1}, std::pair{-44, -1}, std::pair{-42, 1}));
    EXPECT_EQ(Scene::Root().FindChild("0_wave")->GetInChildren<Sprite>()->sorting_order, -43);
}

TEST(PlaceArt, TheSceneryHasNoHoles) {
    constexpr int kLeft = -140, kWidth = 280, kHeight = 146;  // what the frame leaves in view, from the top
    const Game game = AtMainMenu();
    for (int index = 0; index < DB_Place::kCount; ++index) {
        std::vector<bool> covered(kWidth * kHeight);
        const std::string sheet = PlaceController::kTemplateFolder + DB_Place::PrefabName(index);
        for (const SpriteClip& layer : Assets::LoadLibrary(sheet)->clips) {
            // Only these layers count, so a gap that a decoration happens to hide still fails.
            if (!layer.name.starts_with("0_")) continue;
            const SpriteFrame& frame = *layer.frames.front().sprite;
            const std::vector<Color> pixels = frame.ReadPixels();
            const int width = RoundToInt(frame.rect.w), bottom = RoundToInt(frame.rect.h - frame.pivot.y) - 1;
            for (int i = 0; i < std::ssize(pixels); ++i) {
                // Pixels come bottom row first, while y counts down from the top. With a 280 by
                // 146 frame and its pivot at (140, 0), bottom is 145: pixel 0 lands on (0, 145)
                // and pixel 281 on (1, 144).
                const int x = i % width - RoundToInt(frame.pivot.x) - kLeft, y = bottom - i / width;
                // Only full opacity covers. The range checks crop layers that reach beyond the
                // view and keep the index inside the vector.
                if (pixels[i].a == 1 && x >= 0 && x < kWidth && y >= 0 && y < kHeight) covered[y * kWidth + x] = true;
            }
        }
        EXPECT_EQ(std::ranges::count(covered, false), 0) << sheet;
    }
}

TEST(PlaceArt, TheDroneWarnsOnEveryRound) {
    Game game = AtMainMenu();
    auto& drone = ShowDecoration<FieldObject_014_Drone>(kRio);
    EXPECT_THAT(Changes(game, 12, [&] { return drone._animator_1->IsPlaying(); }),
                ElementsAre(true, false, true, false));
}

TEST(PlaceArt, TheFlyingManCrossesLeftThenRight) {
    Game game = AtMainMenu();
    auto& man = ShowDecoration<FieldObject_015_FlyingMan>(kMoscow);
    const Node& node = man.GetNode();
    // The position is reduced to a side of the centre, since the raw x would add an entry with
    // nearly every sample.
    const auto look = [&] { return std::tuple{man.sprite->sorting_order, node.scale.x, node.position.x > 0}; };
    EXPECT_THAT(Changes(game, 20, look),
                ElementsAre(std::tuple{-58, 1, true}, std::tuple{-58, 1, false}, std::tuple{-56, -1, false},
                            std::tuple{-56, -1, true}, std::tuple{-58, 1, true}));
}

TEST(PlaceArt, TheSantasTakeTurns) {
    Game game = AtMainMenu();
    auto& santas = ShowDecoration<FieldObject_015_Santa>(kMoscow);
    const auto playing = [&] {
        std::string marks;
        for (const SpriteAnimator* figure :
             {santas._animator_1, santas._animator_2, santas._animator_3, santas._animator_4, santas._animator_5}) {
            // An overlap would show as two x marks and a pause as none, so the expected list also
            // proves that the turns join up.
            marks += figure->IsActive() && figure->IsPlaying() ? 'x' : '.';
        }
        return marks;
    };
    EXPECT_THAT(Changes(game, 7.4, playing),
                ElementsAre("x....", ".x...", "..x..", "...x.", "....x", "x....", ".x..."));
}

}  // namespace

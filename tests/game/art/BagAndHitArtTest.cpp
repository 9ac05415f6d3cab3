/*
 * Measures the sprite art of the bags and hit effects against what play needs of it: the clips and
 * events each bag must have, where a bag stands and how tall it is, and how quickly an effect
 * appears and clears. The tests walk the game's own data tables, so a new row is checked without a
 * new test.
 */
#include "game/data/DB_Hit.h"
#include "game/data/DB_Sandbag.h"
#include "platform/Assets.h"
#include "platform/Format.h"
#include "support/Game.h"

namespace {

constexpr float kPixelsPerUnit = 0.9f;

// Counts only pixels whose alpha is exactly 1; soft edges and faded parts do not count.
int SolidPixels(const SpriteFrame& frame) { return std::ranges::count(frame.ReadPixels(), 1.0f, &Color::a); }

TEST(BagArt, EveryBagHasItsClipsAndOnlyAFadingOneItsEvent) {
    const Game game = AtMainMenu();
    for (const auto& bag : DB_Sandbag::listSandbagData) {
        SCOPED_TRACE(bag.SANDBAG_NAME);
        const SpriteLibrary* library = Assets::LoadLibrary(bag.SANDBAG_ANIM_NAME);
        ASSERT_TRUE(library);
        const SpriteClip* standing = library->FindClip(DB_Sandbag::ANIMATION_NAME_ACTION_1);
        const SpriteClip* struck = library->FindClip(DB_Sandbag::ANIMATION_NAME_ACTION_2);
        ASSERT_TRUE(standing && struck && library->FindClip(DB_Sandbag::ANIMATION_NAME_ACTION_3));
        EXPECT_EQ(standing->wrap, SpriteClip::Wrap::kLoop);

        const auto fades = [](const SpriteClip::Frame& frame) {
            return frame.event == "DIE" && frame.event_int == DB_Sandbag::SANDBAG_DIE_TYPE_DIE_ANI_AND_TRANSPARENCY;
        };
        // Holds both ways: a bag of the fading type must have the event in its struck clip, and a
        // bag of another type must not.
        EXPECT_EQ(std::ranges::any_of(struck->frames, fades),
                  bag.DIE_TYPE == DB_Sandbag::SANDBAG_DIE_TYPE_DIE_ANI_AND_TRANSPARENCY);
    }
}

TEST(BagArt, EveryBagStandsOnTheFloorOfItsSlotAsHighAsAPunch) {
    constexpr float kShadowDepth = 4, kPunchHeight = 65, kHalfSlotWithOverhang = 25;
    const Game game = AtMainMenu();
    for (const auto& bag : DB_Sandbag::listSandbagData) {
        SCOPED_TRACE(bag.SANDBAG_NAME);
        const SpriteLibrary* library = Assets::LoadLibrary(bag.SANDBAG_ANIM_NAME);
        ASSERT_TRUE(library);
        const SpriteFrame& frame = *library->FindClip(DB_Sandbag::ANIMATION_NAME_ACTION_1)->frames.at(0).sprite;
        // Height of the picture's top edge above the floor, with the pivot measured down from that
        // edge. A pivot of 60 and a posY of 10 give 60 + 9 = 69; a picture 73 high then ends at
        // -4, just at the shadow's depth.
        const float top = frame.pivot.y + bag.posY * kPixelsPerUnit;
        EXPECT_NEAR(top - frame.rect.h, -kShadowDepth, 1);
        EXPECT_GE(top, kPunchHeight);
        // The pivot need not be in the middle, so the wider side is the one that must fit.
        EXPECT_LE(std::max(frame.pivot.x, frame.rect.w - frame.pivot.x), kHalfSlotWithOverhang);
    }
}

TEST(HitArt, EveryEffectIsBoldAtOnceAndSoonOutOfTheWay) {
    constexpr int kBold = 400, kSeeThrough = 900;  // pixels; a bag has about 2000
    constexpr float kLongest = 0.41f, kClearAfter = 0.2f;
    const Game game;
    for (int index = 0; index < DB_Hit::kCount; ++index) {
        SCOPED_TRACE(index);
        const SpriteLibrary* library = Assets::LoadLibrary("Hit/" + Padded(index, 3));
        ASSERT_TRUE(library);
        const SpriteClip* clip = library->FindClip("Play");
        ASSERT_TRUE(clip);
        // Frames over frame rate is the length in seconds: at 30 a second, 12 frames last 0.4 and
        // pass, while 13 last 0.43 and fail.
        EXPECT_LE(static_cast<float>(clip->frames.size()) / clip->fps, kLongest);
        EXPECT_GE(SolidPixels(*clip->frames.front().sprite), kBold);
        // Skips the frames of the first 0.2 s: at 30 a second, lround(6.0) starts the check at
        // frame 6. Every later frame must be clear, not just the last.
        for (const auto& frame : std::span(clip->frames).subspan(std::lround(kClearAfter * clip->fps))) {
            EXPECT_LE(SolidPixels(*frame.sprite), kSeeThrough) << frame.sprite->name;
        }
    }
}

}  // namespace

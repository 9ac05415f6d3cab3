/*
 * Checks each fighter's sprite library against the timing and the hit points that play relies on.
 * TimeOf turns the frame that carries an event into seconds, and IsDrawnNear looks for a drawn
 * pixel close to a point given from the sprite's pivot. The tests go through all fighters and name
 * the clip or punch that fails.
 */
#include <set>

#include "game/data/DB_Character.h"
#include "platform/Assets.h"
#include "support/Game.h"

namespace {

constexpr float kPixelsPerUnit = 0.9f;
constexpr float kFloorDepth = 51;  // pixels below the middle of the screen

// Seconds into the clip, or -1 if it never fires the event.
float TimeOf(const SpriteClip& clip, std::string_view event) {
    const auto frame = std::ranges::find(clip.frames, event, &SpriteClip::Frame::event);
    // The first frame with the event counts: index 3 at 12 frames a second gives 0.25.
    return frame == clip.frames.end() ? -1 : static_cast<float>(frame - clip.frames.begin()) / clip.fps;
}

// Positive in_front lies left of the pivot and positive height above it. With a pivot of (32, 70),
// the point 20 in front and 40 up is x = 12, y = 30.
bool IsDrawnNear(const SpriteFrame& frame, float in_front, float height) {
    const std::vector<Color> pixels = frame.ReadPixels();
    const int width = static_cast<int>(frame.rect.w), rows = static_cast<int>(frame.rect.h);
    for (int i = 0; i < std::ssize(pixels); ++i) {
        // Pixels come row by row from the bottom, while y is measured down from the top edge like
        // the pivot. In a picture 64 wide and 80 high, pixel 3212 is column 12 of row 50, so y =
        // 80 - 50 = 30.
        const float x = static_cast<float>(i % width), y = static_cast<float>(rows - i / width);
        if (pixels[i].a > 0 && std::hypot(frame.pivot.x - x - in_front, frame.pivot.y - y - height) < 3) return true;
    }
    return false;
}

TEST(FighterArt, EveryClipHasItsLayersAndEndsInTime) {
    struct Row {
        std::string clip, event;
        float latest;
    };
    const Row rows[] = {{"Move", "MOVE", 0.2f},           {"Attack_1", "ATTACK", 0.25f},
                        {"Attack_2", "ATTACK", 0.25f},    {"Attack_3", "ATTACK", 0.25f},
                        {"Attack_4", "ATTACK", 0.25f},    {"Attack_5", "ATTACK", 0.25f},
                        {"Move_Miss", "MOVE_MISS", 1.3f}, {"Attack_Miss", "ATTACK_MISS", 1.3f}};
    const Game game;
    // Shared by all fighters, so a frame name must be unique across every library and not just
    // within its own.
    std::set<std::string> frame_names;
    for (int index = 0; index < DB_Character::kCount; ++index) {
        const SpriteLibrary* library = Assets::LoadLibrary(DB_Character::GetCharacterData(index).CHRACTER_ANIM_NAME);
        ASSERT_TRUE(library);
        for (const auto& [name, event, latest] : rows) {
            SCOPED_TRACE(library->path + " " + name);
            const SpriteClip* clip = library->FindClip(name);
            ASSERT_TRUE(clip && library->FindClip(name + "_Shadow") && library->FindClip(name + "_Dash"));
            // The lower bound refuses both an absent event, which gives -1, and one on the very
            // first frame, which gives 0.
            EXPECT_THAT(TimeOf(*clip, event), testing::AllOf(testing::Gt(0), testing::Le(latest)));
            // Only fighters 3, 9 and 10 carry the effect, and only in their two miss clips;
            // elsewhere its presence is an error.
            const bool drops_prop = name.ends_with("_Miss") && (index == 3 || index == 9 || index == 10);
            EXPECT_EQ(TimeOf(*clip, "DIE_EFFECT") >= 0, drops_prop);
        }
        for (const SpriteFrame& frame : library->sprites) EXPECT_TRUE(frame_names.insert(frame.name).second);
    }
}

TEST(FighterArt, APunchBeginsOnItsHitPoint) {
    const Game game;
    for (int index = 0; index < DB_Character::kCount; ++index) {
        const DB_Character::CharacterData fighter = DB_Character::GetCharacterData(index);
        const SpriteLibrary* library = Assets::LoadLibrary(fighter.CHRACTER_ANIM_NAME);
        ASSERT_TRUE(library);
        for (int kind = 0; kind < fighter.MAX_ATTACK_KIND; ++kind) {
            const SpriteClip* clip = library->FindClip("Attack_" + std::to_string(kind + 1));
            ASSERT_TRUE(clip);
            const auto [x, y] = fighter.arHitPos[kind];
            // Hit points are in game units from the middle of the screen, but the pivot is on the
            // floor 51 pixels lower. A y of 10 therefore becomes 51 + 9 = 60 pixels above the
            // pivot.
            EXPECT_TRUE(IsDrawnNear(*clip->frames[0].sprite, x * kPixelsPerUnit, kFloorDepth + y * kPixelsPerUnit))
                << "fighter " << index << ", punch " << kind;
        }
    }
}

}  // namespace

/*
 * Runs sprite clips, keyframes, tweens and particles on bare scene nodes, with no game around
 * them. A test sets a component up, starts it, steps a chosen number of frames through RunFrames
 * and checks positions or a log. The sprite tests share a fixture that writes frame events and
 * completions into one log, so their order can be checked too.
 */
#include <gmock/gmock.h>

#include "Harness.h"
#include "platform/Keyframes.h"
#include "platform/Particles.h"
#include "platform/Sprites.h"
#include "platform/Tweens.h"

using testing::ElementsAre;

class Animator : public testing::Test {
protected:
    Animator() {
        // Four frames at 60 a second last about 0.067 s, with events on the second and third.
        library.clips = {{"Punch", 60, SpriteClip::Wrap::kOnce, {{}, {.event = "one"}, {.event = "two"}, {}}},
                         {"Stand", 10, SpriteClip::Wrap::kLoop, {{}, {}}}};
        animator.library = &library;
        animator.on_event = [this](SpriteAnimator&, const SpriteClip& clip, int frame) {
            // Logged before after_event runs, so an event that cancels the clip is still recorded.
            log.push_back(clip.frames[frame].event);
            after_event();
        };
        animator.on_completed = [this](SpriteAnimator&, const SpriteClip&) { log.push_back("completed"); };
    }

    SpriteLibrary library;
    SpriteAnimator& animator = Scene::Root().Child("fighter").Add<SpriteAnimator>();
    Log log;
    Action after_event;
};

TEST_F(Animator, FiresTheEventsOfSkippedFrames) {
    animator.Play("Punch");
    // A single frame of 0.3 s outlasts the whole clip, yet both events must come, in order and
    // ahead of the completion.
    RunFrames(1, 0.3f);
    EXPECT_THAT(log, ElementsAre("one", "two", "completed"));
    EXPECT_FALSE(animator.IsPlaying());
}

TEST_F(Animator, ANewClipOrHidingCancelsPendingEvents) {
    // Hiding comes last, since nothing here switches the animator on again.
    const Action cancellations[] = {[&] { animator.Play("Stand"); }, [&] { animator.SetActive(false); }};
    for (const Action& cancel : cancellations) {
        after_event = cancel;
        animator.PlayFromFrame("Punch", 0);
        RunFrames(2, 0.3f);
        // The exchange also empties the log for the next round.
        EXPECT_THAT(std::exchange(log, {}), ElementsAre("one"));
    }
}

TEST_F(Animator, PlayingTheRunningClipDoesNotRestartIt) {
    animator.Play("Stand");
    // Six steps of 1/60 s make one frame of this clip. A restart would put it back to 0 at the
    // check below, and six more steps loop it round to 0.
    RunFrames(6);
    animator.Play("Stand");
    EXPECT_EQ(animator.CurrentFrame(), 1);
    RunFrames(6);
    EXPECT_EQ(animator.CurrentFrame(), 0);
}

TEST_F(Animator, ReportsAnUnknownClip) {
    Assets::OnMissing([this](std::string_view kind, std::string_view) { log.emplace_back(kind); });
    animator.Play("Dance");
    EXPECT_THAT(log, ElementsAre("clip"));
}

TEST(Keyframes, MoveTheirTargetAndCallTheEndEventOnce) {
    Node& bag = Scene::Root().Child("bag");
    int calls = 0;
    auto& animation = bag.Add<KeyframeAnimation>();
    animation.clips = {{.name = "Fly",
                        .length = 0.5f,
                        .tracks = {{bag, KeyframeClip::Property::kX, {{0, 0}, {0.5f, 100}}}},
                        .events = {{0.5f, [&] { ++calls; }}}}};
    animation.Play("Fly");
    // 15 steps are 0.25 s, half of the clip, so x is half of 100.
    RunFrames(15);
    EXPECT_NEAR(bag.position.x, 50, 0.01);
    RunFrames(60);
    EXPECT_EQ(bag.position.x, 100);
    EXPECT_EQ(calls, 1);
}

TEST(Tween, WaitsItsDelayIgnoresTheTimeScaleAndCanBeRestarted) {
    // Anything that ran on scaled time would now stand still.
    Time::SetScale(0);
    Node& mark = Scene::Root().Child("mark");
    auto& tween = mark.Add<TweenPosition>();
    int finished = 0;
    tween.to = {10, 0, 0};
    tween.delay = tween.duration = 0.5f;
    tween.on_finished = [&] { ++finished; };
    for (const int round : {1, 2}) {
        tween.Restart();
        // 29 steps end just inside the half-second delay; 40 more pass the full second of delay
        // and move. The second round shows that a restart goes back to 0 and waits again.
        RunFrames(29);
        EXPECT_EQ(mark.position.x, 0);
        RunFrames(40);
        EXPECT_EQ(mark.position.x, 10);
        EXPECT_EQ(finished, round);
    }
}

TEST(Particles, ABurstIsBornWhereTheSystemWasPutAfterShowingIt) {
    auto& sparks = Scene::Root().Child("sparks").Add<ParticleSystem>(
        ParticleSettings{.burst = 30, .max_particles = 20, .lifetime = {0.5f, 0.5f}, .world_space = true});
    // Moved only after the system was added, so the burst must be born on the first frame, not at
    // creation. Of its 30 particles the limit lets 20 live.
    sparks.GetNode().position = {40, 0, 0};
    RunFrames(1);
    ASSERT_EQ(sparks.Particles().size(), 20u);
    EXPECT_EQ(sparks.Particles()[0].position.x, 40);
    RunFrames(31);
    EXPECT_TRUE(sparks.Particles().empty());
}

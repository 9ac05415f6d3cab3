/*
 * Drives the fighter press by press against bags on fixed slots, so that score, combo, passion,
 * clips and sounds can be checked to exact values. In the press strings M is a step and P a punch,
 * and the pause after a press matters because combos depend on time. Where a state would take long
 * to reach, a test writes it straight into the fighter or the run before pressing.
 */
#include "Track.h"
#include "game/gameplay/SC_EffectController.h"
#include "game/texts/TD.h"

TEST(Punch, ScoresStepsSinceTheLastHit) {
    Game game = SettledPlay({.bags = {5, 1, 3}});
    // A punch gives 100 and each step before it 25. From slot 3, one step and a punch at bag 5
    // give 125; two steps back to bag 1 add 150, making 275; bag 3 is then adjacent and adds 100.
    for (const auto& [presses, score] : {std::pair{"MP", 125}, {"MMP", 275}, {"P", 375}}) {
        game.PressSlowly(presses);
        EXPECT_EQ(game.Track().score, score) << presses;
    }
    EXPECT_EQ(game.Track().hits, 3);
    EXPECT_EQ(OwnRun().MAX_COMBO(), 0);
}

TEST(Punch, ChangesThePictureAndSoundsInTheFrameOfThePress) {
    Game game = SettledPlay({.bags = {5, 1}});
    game.KeyDown(Key::kLeft);
    EXPECT_EQ(Fighter().GetNode().position.x, 44);
    EXPECT_EQ(ClipOf(Fighter()), "Move");
    EXPECT_THAT(game.EventNames("sound"), ElementsAre("sound_move_1"));

    // The struck bag is fetched before the punch, since afterwards a second bag is in view and the
    // front one may be another.
    const Node& struck = BagsInView().front()->Sprite_Sandbag->GetNode();
    game.KeyDown(Key::kRight);
    EXPECT_THAT(ClipOf(Fighter()), testing::StartsWith("Attack_"));
    EXPECT_THAT(game.EventNames("sound"), Contains("sound_punch_1"));
    EXPECT_GT(struck.position.x, 0);
    EXPECT_EQ(BagsInView().size(), 2u);

    const auto* effect = SC_EffectController::ins()->GetNode().Children().back();
    EXPECT_TRUE(effect->IsShown());
    // The fighter stands at 44, so the effect must lie more than 20 beyond it, on the bag's side;
    // the negative scale mirrors it to face right.
    EXPECT_GT(effect->position.x, 44 + 20);
    EXPECT_LT(effect->scale.x, 0);

    game.Wait(0.7);
    EXPECT_EQ(BagsInView().size(), 1u);
    EXPECT_EQ(ClipOf(Fighter()), "Stand");
    EXPECT_GT(Fighter().GetNode().scale.x, 0) << "faces the next bag, on the left";
}

TEST(Combo, AddsToTheScoreAndDoublesHitsFromTen) {
    // Bags that alternate between 4 and 2 are always next to slot 3, so no step is needed.
    Game game = SettledPlay({.bags = {4, 2, 4, 2, 4, 2, 4, 2, 4, 2, 4, 2, 4, 2}});
    game.PressButtons("PPPPPPPPPP");
    EXPECT_EQ(game.Track().combo, 9);
    EXPECT_EQ(game.Track().hits, 10);
    // Ten punches give 1000, and the combo adds 0 + 1 + ... + 9 = 45.
    EXPECT_EQ(game.Track().score, 1045);
    game.PressButtons("PP");
    // The eleventh and twelfth punches count two hits each, so 10 becomes 14.
    EXPECT_EQ(game.Track().hits, 14);

    game.Wait(0.3);
    game.PressButtons("P");
    EXPECT_EQ(game.Track().combo, 0);
    EXPECT_EQ(game.Track().hits, 15);
    EXPECT_EQ(OwnRun().MAX_COMBO(), 11);
}

TEST(Combo, EveryStepBuysItTime) {
    Game game = SettledPlay({.bags = {4, 0, 5}});
    game.PressButtons("PMM", 0.2);  // 0.7 s from punch to punch
    game.PressButtons("P", 0.35);
    EXPECT_EQ(game.Track().combo, 1);
    // From slot 1 three steps lead next to bag 5, but the longer pause before them costs more time
    // than they buy, so the combo is lost.
    game.PressButtons("MMMP", 0.2);
    EXPECT_EQ(game.Track().combo, 0);
}

TEST(RapidHit, RewardsOnlyAFirstPunchRightAtTheStart) {
    Game game = StartedPlay({.profile = kFamousGym});
    TrackBot quick(game, 0);
    quick.PlayUntil(1);
    EXPECT_EQ(game.Track().hits, 10);
    quick.PlayUntil(11);
    EXPECT_EQ(game.Track().hits, 11);

    GiveUp(game);
    Retry(game);
    quick.PlayUntil(1);
    EXPECT_EQ(game.Track().hits, 1);
}

TEST(Passion, DrainsFasterWithTimeAndRunsOutAfterSeventeenSeconds) {
    Game game = StartedPlay();
    const auto drain_in_a_second = [&] {
        const float before = game.Track().passion;
        game.Wait(1);
        return before - game.Track().passion;
    };
    EXPECT_LT(game.Track().passion, 1) << "the countdown drains already";
    EXPECT_NEAR(drain_in_a_second(), 0.05, 1e-4);
    game.Wait(9);
    // This sample starts ten seconds after the first one did, so the two rates show the drain
    // speeding up.
    EXPECT_NEAR(drain_in_a_second(), 0.07, 1e-4);
    ASSERT_TRUE(game.WaitUntil([&] { return game.Track().dead; }));
    EXPECT_NEAR(Fighter().fPlayTime, 17.14, 0.05);
    EXPECT_EQ(ClipOf(Fighter()), "Attack_Miss");
}

TEST(Passion, IsRefilledByStepsAndPunchesUpToFull) {
    Game game = SettledPlay({.bags = {5, 3}});
    Fighter().isPassionReduce = false;
    Fighter().RestorePassionHP(0.5f);
    // A step restores 0.097 and a punch 0.25: 0.5 goes to 0.597, then 0.847, and the last punch
    // would reach 1.097 but is held at 1.
    for (const auto& [press, passion] : {std::pair{"M", 0.597f}, {"P", 0.847f}, {"P", 1.0f}}) {
        game.PressButtons(press);
        EXPECT_FLOAT_EQ(game.Track().passion, passion);
    }
}

// One wrong press from slot 3. Bag 5 is two slots away, so a punch hits nothing; bag 4 is
// adjacent, so a step would run into it.
struct Mistake {
    int bag;
    const char* press;
    const char* clip;
};

class Death : public testing::TestWithParam<Mistake> {};

TEST_P(Death, StopsThePlayAndItsClipOpensTheResult) {
    Game game = SettledPlay({.bags = {GetParam().bag}});
    // No pause follows the press, because the checks below look at the moment of death, before the
    // result opens.
    game.PressButtons(GetParam().press, 0);
    EXPECT_TRUE(game.Track().dead);
    EXPECT_FALSE(game.Track().running);
    EXPECT_EQ(game.Track().slot, 3);
    EXPECT_EQ(ClipOf(Fighter()), GetParam().clip);
    EXPECT_THAT(game.EventNames("sound"),
                testing::AllOf(Contains("sound_ui/select11_bbyok"), Not(Contains("sound_punch_1"))));
    EXPECT_FALSE(ResultIsOpen());
    EXPECT_TRUE(game.WaitUntil(ResultIsOpen, 1.3));
}

INSTANTIATE_TEST_SUITE_P(Play, Death, testing::Values(Mistake{5, "P", "Attack_Miss"}, Mistake{4, "M", "Move_Miss"}));

TEST(BeginnerGuard, RefusesWrongPressesUntilTheSeventhHit) {
    Game game = SettledPlay({.profile = {{"HIT_TOP", 14}}, .bags = {5}});
    game.Miss();
    EXPECT_TRUE(game.Shows(TD::Ins()->MANUAL_DIE_ATTACK));
    // After this step the fighter is next to bag 5, so the wrong press is now a step and brings up
    // the other hint.
    game.PressButtons("M");
    game.Miss();
    EXPECT_TRUE(game.Shows(TD::Ins()->MANUAL_DIE_MOVE));

    game.ScoreHits(6);
    game.Miss();
    EXPECT_FALSE(game.Track().dead);
    game.ScoreHits(1);
    game.Miss();
    EXPECT_TRUE(game.Track().dead);
}

TEST(StepDust, AppearsFromTenHitsAndGrowsWithThem) {
    Game game = SettledPlay();
    for (const auto& [hits, scale] : {std::pair{9, 0.0f}, {10, 0.6f}, {100, 1.0f}, {999, 2.0f}, {1000, 2.1f}}) {
        Fighter().iHit = hits;
        Fighter().position_index = 3;
        // A bag three slots away makes the step legal in each row, whatever the previous row left
        // behind.
        OwnRun().SANDBAG_POS = 6;
        game.Press(Key::kLeft);
        float shown = 0;
        for (const Node* dust : Fighter().GameObject_Effect_StepDust->Children()) {
            // Summing over all visible dust gives 0 when none appears and a wrong total if more
            // than one piece does.
            if (dust->IsShown()) shown += -dust->scale.x;
        }
        EXPECT_FLOAT_EQ(shown, scale) << hits;
        // Dust still visible from this row would be added to the next row's sum.
        game.Wait(0.5);
    }
}

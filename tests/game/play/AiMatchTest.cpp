/*
 * Plays matches against a computer opponent and checks damage, endings, pauses and the opponent's
 * looks. MeetAi sets up the opponent and its skill and starts the play; StartedMatch goes on until
 * the track is running. After that the player and the opponent each have a run of their own, and
 * the tests move time forward and read both. A long start delay keeps the opponent still when only
 * the player's side matters.
 */
#include "Track.h"
#include "game/gameplay/SC_EffectController.h"
#include "platform/Engine.h"

namespace {

// A rate of 1 never misses and 0 fails at once. The delays are in seconds: one before the opponent
// begins, the other before each of its steps and punches.
struct Challenger {
    float success_rate = 1;
    float delay = 0.2f;
    float start_delay = 0;
    int items = 0;  // the index of each thing that it wears
};

// Up to the start of the countdown.
Game MeetAi(Challenger challenger, const GameSetup& setup = {}) {
    Game game = AtMainMenu(setup);
    AiSkill skill;
    // The same delay serves as the shortest and the longest, which leaves nothing to chance, and
    // the fill makes the skill the same at every level.
    skill.attack.fill({challenger.success_rate, challenger.delay, challenger.delay});
    skill.move = skill.attack;

    SC_PlayController& play = *SC_PlayController::Ins();
    const int item = challenger.items;
    play.InitChampsOpponentAIPlayerSetting(3, 2, 1, "Rival", item, item, item, 0, item, 0, true, challenger.start_delay,
                                           skill);
    play.SetPlayType(SC_PlayController::PLAY_TYPE_2_CHAMPS_AI);
    UI_Controller::Ins()->StartPlayingGame_Init();
    UI_Controller::Ins()->StartPlayingGame();
    return game;
}

Game StartedMatch(Challenger challenger, const GameSetup& setup = {}) {
    Game game = MeetAi(challenger, setup);
    game.WaitUntil([&] { return game.Track().running; });
    return game;
}

}  // namespace

TEST(AiMatch, TheOpponentWaitsThenWearsAnIdlePlayerDown) {
    Game game = StartedMatch({.start_delay = 2});
    game.Wait(2.1);
    EXPECT_EQ(Opponent().position_index, 3);
    EXPECT_EQ(game.Track().passion, 1) << "a match has no drain";

    // After its start delay the opponent needs a step and a punch of 0.2 seconds each, so the
    // first hit falls near 2.4 seconds, inside the window that ends at 2.5.
    ASSERT_TRUE(game.WaitUntil([] { return OpponentRun().HIT() == 1; }, 0.4));
    EXPECT_FLOAT_EQ(game.Track().passion, 0.875f) << "its every punch is a combo";
    ASSERT_TRUE(game.WaitUntil([&] { return game.Track().dead; }));
    // Each hit takes 0.125, so a full bar of 1 lasts for exactly eight.
    EXPECT_EQ(OpponentRun().HIT(), 8);
    EXPECT_FALSE(OpponentRun().bStartGameStatus);
    EXPECT_EQ(Profile().TOTAL_CHAMPS_AI_WIN(), 0);
    EXPECT_THAT(game.EventNames("sound"), Contains("sound_battle_lose"));
}

TEST(AiMatch, PunchesHurtByKindAndFourfoldFromTheTenthUnanswered) {
    Game game = StartedMatch({.start_delay = 1000});
    const auto damage_of_next_hit = [&](double rest) {
        // Filling the bar before each hit makes what is missing afterwards the damage of that one
        // hit.
        Opponent().RestorePassionHP(1);
        TrackBot(game, rest).PlayUntil(game.Track().hits + 1);
        return 1 - Opponent().fPassionHP;
    };
    EXPECT_NEAR(damage_of_next_hit(0), 0.2, 1e-6) << "the rapid hit";
    EXPECT_NEAR(damage_of_next_hit(0), 0.125, 1e-6);
    // The pause ends the quick series, so that the punches after it, 0.7 seconds apart, count as
    // plain ones of 0.1.
    game.Wait(1);
    for (int punch = 3; punch < 10; ++punch) EXPECT_NEAR(damage_of_next_hit(0.7), 0.1, 1e-6) << punch;
    // The two quick hits count too: with the seven plain ones this is the tenth without an answer,
    // and it does 4 x 0.1 = 0.4.
    EXPECT_NEAR(damage_of_next_hit(0.7), 0.4, 1e-6);
}

TEST(AiMatch, TheOpponentsMistakeIsAWinThatWritesNoRecords) {
    Game game = StartedMatch({.success_rate = 0});
    ASSERT_TRUE(game.WaitUntil([] { return Opponent().isDie; }, 0.3));
    EXPECT_FALSE(game.Track().running);
    EXPECT_FALSE(game.Track().dead);
    EXPECT_TRUE(game.WaitUntil(ResultIsOpen, 1.3));
    EXPECT_EQ(Profile().TOTAL_CHAMPS_AI_WIN(), 1);
    EXPECT_EQ(Profile().PLAYING_TOTAL_COUNT_NORMAL(), 10);
}

TEST(AiMatch, HasOneLoserWhenBothRunOutTogether) {
    Game game = StartedMatch({.start_delay = 1000});
    Fighter().RestorePassionHP(0);
    Opponent().RestorePassionHP(0);
    game.Wait(2);
    // Both bars are empty before the next frame runs. Comparing the flags accepts either loser,
    // but neither two nor none.
    EXPECT_NE(Fighter().isDie, Opponent().isDie);
}

TEST(AiMatch, GivingUpDuringTheWarmUpStillEndsIt) {
    // MeetAi returns before the track is running, so giving up falls in the warm-up.
    Game game = MeetAi({});
    game.Wait(0.3);
    GiveUp(game);
    EXPECT_EQ(ClipOf(Fighter()), "Attack_Miss");
}

TEST(AiMatch, TheOpponentMakesUpAPause) {
    Game game = StartedMatch({.delay = 5});
    Engine::NotifyPause(true);
    // The clock moves ten seconds while the game is paused. Thirty frames would be far too few for
    // two actions of five seconds each, so the opponent must have caught up on the missed time.
    game.ShiftClock(10);
    Engine::NotifyPause(false);
    game.Frames(30);
    EXPECT_EQ(Opponent().iCombo, 1) << "a step and a punch, five seconds each";
}

TEST(AiMatch, TheSkillFillsTheFieldsOfItsLevelAndPress) {
    AiSkill skill;
    for (int level = 0; level < AiSkill::kLevels; ++level) {
        // Gives each field a number of its own: tens for the level, units for the field. Level 1
        // has attack values 11 to 13, and level 5 has move values 54 to 56, so a mix-up shows in
        // the number itself.
        const float base = 10 * level;
        skill.attack[level] = {base + 1, base + 2, base + 3};
        skill.move[level] = {base + 4, base + 5, base + 6};
    }
    AiProfile profile;
    profile.SetSkill(skill);
    EXPECT_EQ(profile.fAI_Success_Rate_Attack_30, 11);
    EXPECT_EQ(profile.fAI_Delay_Attack_Start_Max_150, 43);
    EXPECT_EQ(profile.fAI_Delay_Move_Start_Min_Final, 55);
    EXPECT_EQ(profile.Skill().move[2].delay_max, 26);
}

TEST(AiMatch, ColoursTheSheetOfAnOpponentThatIsNotOwnedUntilItIsLeft) {
    constexpr int kNotOwned = 5;
    Game game = StartedMatch({.start_delay = 1000, .items = kNotOwned});
    // Kept by reference, because the flag is read again after the match has been left.
    const SpriteLibrary& sheet = *Opponent()._animator->library;
    EXPECT_FALSE(sheet.all_grey);
    GiveUp(game);
    UI_Controller::Ins()->DO_Playing_Back_To_Main();
    EXPECT_TRUE(sheet.all_grey) << "for its preview in the Collection";
    EXPECT_FALSE(Fighter()._animator->library->all_grey);
}

TEST(AiMatch, AnOpponentsBagThatFadedComesBackInItsTint) {
    int fading = 0;
    Game game = StartedMatch({.start_delay = 1000});
    // Looks for the first bag that fades when it breaks, so the test does not depend on its place
    // in the table.
    while (DB_Sandbag::GetSandbagData(fading).DIE_TYPE != DB_Sandbag::SANDBAG_DIE_TYPE_DIE_ANI_AND_TRANSPARENCY)
        ++fading;
    OpponentRun().Sandbag_Gameobject_Change(fading, true);
    SC_Sandbag& bag = *BagsInView(OpponentRun()).at(0);
    bag.Hit(1, UNIT::SIDE::LEFT);
    ASSERT_TRUE(game.WaitUntil([&] { return !bag.IsActive(); }, 2));
    // The fade has changed the sprite's alpha. Generating the bag again has to bring back the
    // opponent's alpha, not the one at which the fade ended.
    bag.Generate(SC_Sandbag::kStanding, 1, 1, 3, 0);
    EXPECT_EQ(bag.Sprite_Sandbag->color.a, KeloConfig::CHAMPS_ENEMY_SANDBAG_ALPHA);
}

TEST(AiMatch, AnOpponentWithUnknownItemsWearsTheFirst) {
    // No item has the index 999. Both the hit effect and the bag fall back to the first, which is
    // also the bag of the player here.
    Game game = StartedMatch({.items = 999});
    EXPECT_TRUE(game.WaitUntil([] { return OpponentRun().HIT() >= 2; }, 3));
    EXPECT_EQ(SC_EffectController::ins()->arHit_Effect_Type[1], 0);
    EXPECT_EQ(OpponentRun().arSandbags[0]->bag.SANDBAG_ANIM_NAME, OwnRun().arSandbags[0]->bag.SANDBAG_ANIM_NAME);
}

TEST(AiMatch, AnOpponentWithoutABagKeepsTheOneItHas) {
    constexpr int kOwnBag = 5;
    // One character stands for one bag: six ones make 0 to 5 owned, so the bag in use is the last
    // of them, followed by 249 that are not.
    const std::string owned = std::string(kOwnBag + 1, '1') + std::string(249, '0');
    Game game = StartedMatch({.items = -1},
                             {.profile = {{"COLLECTION_SANDBAG_01", owned}, {"CURRENT_SANDBAG_INDEX", kOwnBag}}});
    EXPECT_EQ(OpponentRun().arSandbags[0]->bag.SANDBAG_ANIM_NAME,
              DB_Sandbag::GetSandbagData(kOwnBag).SANDBAG_ANIM_NAME);
    // An index of -1 is treated differently by kind: the bag stays the player's own number 5,
    // while the hit effect falls back to 0.
    EXPECT_EQ(Opponent().HIT_EFFECT_INDEX, 0);
}

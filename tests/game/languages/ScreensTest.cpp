// Every screen in every language, reached by a switch in the running game.

#include <fstream>

#include "game/champs/Tier.h"
#include "game/champs/UI_MenuChamps.h"
#include "game/collection/Overlay.h"
#include "game/collection/UIManualStyle.h"
#include "game/collection/UI_Newbie.h"
#include "game/data/DB_Place.h"
#include "game/data/DB_Quest.h"
#include "game/data/Goal.h"
#include "game/frame/KeloConfig.h"
#include "game/rewards/GiftKind.h"
#include "game/rewards/UI_Attendance.h"
#include "game/rewards/UI_DailyQuest.h"
#include "game/rewards/UI_EventTimeBox.h"
#include "game/rewards/UI_MenuShop.h"
#include "game/rewards/UI_PlayTimeRewardBox.h"
#include "game/rewards/UI_Quest_Normal.h"
#include "game/rewards/UI_Recommendation.h"
#include "game/ui/Shorthand.h"
#include "game/ui/UI_ContinueCounter.h"
#include "game/ui/UI_Move_To_Target.h"
#include "game/ui/UI_PlayEndBoard.h"
#include "platform/Widgets.h"
#include "support/BadDisk.h"
#include "support/Game.h"
#include "support/Proofreading.h"

namespace {

// All modes are open, and the figures are as long as a devoted player's.
const PrefValues kDevoted = {
    {"HIT_TOP", 1234},         {"MODE_JABJAB_HIT_TOP_V3", 1234}, {"TOTAL_HIT", 1'234'567},    {"USER_COIN", 1'234'567},
    {"USER_DIAMOND", 123'456}, {"GACHA_RANDOM_USING_COUNT", 2},  {"GACHA_MUST_NEW_RATE", 100}};

// Gives the screen a second to settle before everything on it is checked. The caller has to name
// the buttons in an order in which each can be reached from the one before.
void Visit(Game& game, std::string_view button) {
    game.Click(button);
    game.Wait(1);
    Proofread(game);
}

// The cards build on one another, so a count of 2 means the double and the quadruple one. Cards
// above the count are taken away again, which lets the loops go back from 3 to 0 for the next
// language.
void OwnCoinCards(int count) {
    Profile().SetINFINITY_DOUBLE_COIN(count >= 1);
    Profile().SetINFINITY_QUADRUPLE_COIN(count >= 2);
    Profile().SetINFINITY_OCTUPLE_COIN(count >= 3);
}

// Runs each of its tests once for either edition, as the screens differ between them.
class EveryLanguageOfEdition : public testing::TestWithParam<Edition> {
protected:
    // Gives a new setup on every call, so a test may add to it before the game starts.
    GameSetup Devoted() const { return {.driver = {.edition = GetParam()}, .profile = kDevoted}; }
};

// The last argument names the runs Free and Paid, where they would otherwise be told apart by a
// number.
INSTANTIATE_TEST_SUITE_P(, EveryLanguageOfEdition, testing::Values(Edition::kFree, Edition::kPaid),
                         [](const auto& edition) { return edition.param == Edition::kFree ? "Free" : "Paid"; });

TEST(EveryLanguage, Title) {
    // The title has no way to the settings, so the language is the stored one.
    for (int language = 0; language < TD::kLanguageCount; ++language) {
        // The stored language is read at the start, so each language needs a game of its own, and
        // a child process keeps their static state apart.
        RunInChild([language] {
            Game game({.prefs = {{"GAME_LANGUAGE", language}}});
            game.WaitFor("title.start");
            // Without this, a stored language that was not taken over would go unnoticed, and one
            // language would be checked again and again.
            ASSERT_EQ(static_cast<int>(TD::LANGUAGE), language);
            Proofread(*Ui().Login_Title_Scene);
        });
    }
}

TEST(EveryLanguage, TheNoticesOfTheSavedGame) {
    // Damaged stores on a disk that takes no more bytes: the damage is told for a while, and then the refusal. The
    // languages are switched on the main menu, as the settings do.
    const TempFolder data;
    // Each stream is a temporary that closes at the end of its statement, so the text is on the
    // disk before the disk counts as full.
    for (const char* store : {"preferences.db", "server.db"}) std::ofstream(data.Path() / store) << "scribbled over";
    const FullDisk full;
    Game game = AtMainMenu({.driver = {.data = data.Path()}});
    const auto expect_notice = [&](const std::string& text) {
        // The notice is renewed by the running game, so one frame has to pass after a switch.
        game.Frames(1);
        EXPECT_EQ(game.TextOf("store-notice"), text);
        Proofread(game);
    };
    InEveryLanguage(
        [&] { expect_notice(Texts().STORE_NOTICE_DAMAGED_KEPT_AS + "preferences.db.damaged-1, server.db.damaged-1"); });
    // The notice of the damage has had its time after this wait, and the one about saving takes
    // its place.
    game.Wait(12);
    InEveryLanguage([&] { expect_notice(Texts().STORE_NOTICE_CANNOT_SAVE); });
}

TEST_P(EveryLanguageOfEdition, MenusAndSettings) {
    GameSetup setup = Devoted();
    setup.guest = GetParam() == Edition::kFree;  // a guest's settings have other words
    Game game = AtMainMenu(setup);
    InEveryLanguage([&] {
        // The buttons form a path: the language list opens over the settings, both are closed
        // again, and the play tab at the end is where the modes are chosen.
        for (const char* button :
             {"tab.player", "status.settings", "settings.language", "language.close", "settings.close", "tab.play"}) {
            Visit(game, button);
        }
        // Four steps go through all the modes and end at the first, so the next language starts
        // from the same place.
        for (int mode = 0; mode < 4; ++mode) Visit(game, "menu.mode-next");
    });
}

TEST(EveryLanguage, EveryCellOfTheCollection) {
    Game game = AtMainMenu();
    game.Click("tab.collection");
    InEveryLanguage([&] {
        game.Wait(1);
        Proofread(game);
        // The check of the game covers the screen as it stands; this one goes through the whole
        // node of the collection.
        Proofread(Ui().UI_MENU_STYLE->GetNode());
    });
}

TEST_P(EveryLanguageOfEdition, Shop) {
    Game game = AtMainMenu(Devoted());
    game.Click("tab.shop");
    InEveryLanguage([&] {
        game.Wait(1);
        UI_MenuShop& shop = *UI_MenuShop::Ins();
        for (int cards = 0; cards <= 3; ++cards) {  // each coin card in view, then the last one owned
            SCOPED_TRACE(testing::Message() << cards << " coin cards owned");
            OwnCoinCards(cards);
            // The cards were changed in the profile alone, so the shop has to be told, and one
            // frame must pass before it is checked.
            shop.ShowOwnedPerks();
            game.Frames(1);
            Proofread(game);
        }
        Proofread(shop.GetNode());
        // Each item of every kind is tried in the result label directly, which a random draw could
        // not promise.
        for (const GiftKind& kind : GiftKind::All()) {
            for (const int item : kind.Item().Items())
                Proofread(*shop.Label_GachaResult_Gift_Name, kind.Item().name(item));
        }
    });
}

TEST_P(EveryLanguageOfEdition, RewardWindows) {
    Game game = AtMainMenu(Devoted());
    // Gives the window for the quest's reward a quest to show.
    DB_Quest::GenerateQuest();
    KeloConfig::fDelayPlayTimeReward = 999;
    game.Click("tab.shop");
    game.WaitFor("shop.friends");

    // The windows lie over one another, and every label of each is checked.
    InEveryLanguage([&] {
        // Days and cards are independent, so pairing them tries 0 to 3 cards and four states of
        // the attendance in four rounds, not sixteen.
        for (const auto& [days_claimed, cards] : {std::pair{0, 0}, {2, 1}, {6, 2}, {7, 3}}) {
            Profile().SetATTENDANCE_DAY(days_claimed);
            OwnCoinCards(cards);
            Ui().UI_TIME_EVENT_BOX->ShowAttendancePanel();
            Ui().UI_TIME_EVENT_BOX->ActionTimeEventBox();
            Ui().uiDailyQuest->ShowDailyQuest();
            Ui().uiPlayEndPanel->uiPlayTimeRewardBox->PressPlayTimeRewardBox();
            Ui().questNormal->ShowQuestRewardGet_Normal();
            UI_Recommendation::Ins()->Show();
            game.Wait(0.2);
            Proofread(game);
        }
    });
}

TEST_P(EveryLanguageOfEdition, PlaysAndTheirResults) {
    GameSetup setup = Devoted();
    setup.profile["INFINITY_AD_FREE"] = 1;
    Game game = AtMainMenu(setup);
    InEveryLanguage([&] {
        for (int mode = 0; mode < 4; ++mode) {
            game.StartPlay();
            // The figures are set by hand, since only their width matters and no play has to reach
            // them.
            Ui().SetPlayerScore(1'234'567);
            Ui().SetPlayerHit(1234);
            Ui().SetPlayerMaxCombo(1234);
            Proofread(game);
            // Both marks must be set before the play ends, in time for the result that comes up
            // next.
            Profile().HIT_TOP_NEW_RECORD = Profile().MAX_COMBO_TOP_NEW_RECORD = true;
            Ui().DO_Playing_Die(1);
            game.Wait(1.5);
            Proofread(game);
            game.Click("end.leave");
            // Moves on to the mode of the next round; after the fourth, the first mode is back for
            // the next language.
            game.Click("menu.mode-next");
        }
        // The rounds above do not wait for these two panels, so their nodes are checked directly.
        Proofread(Ui().UI_PLAY_TAB_PLAYING_DIE_BOT->GetNode());
        Ui().uiContinueCounter->Init();
        Proofread(Ui().uiContinueCounter->GetNode());
    });
}

TEST(EveryLanguage, ASwitchDuringAPlayOrOverItsResult) {
    Game game = StartedPlay();
    // Changes the language with the settings lying over whatever is on the screen, so the texts
    // underneath have to follow as well.
    const auto switch_in_settings = [&] {
        game.Click("status.settings");
        InEveryLanguage([&] {
            game.Frames(2);
            Proofread(game);
        });
        game.Click("settings.close");
    };
    // One miss ends the play, and the retry button shows that the result is up.
    const auto lose = [&] {
        game.Miss();
        game.WaitFor("end.retry");
    };
    switch_in_settings();
    lose();
    switch_in_settings();

    for (const char* button : {"end.leave", "menu.champs", "champs.ai"}) game.Click(button);
    // The championship starts its play some time after the click, and only a running play can be
    // lost.
    ASSERT_TRUE(game.WaitUntil([&] { return game.Track().running; }));
    lose();
    switch_in_settings();
}

TEST(EveryLanguage, Rankings) {
    Game game = AtMainMenu({.profile = kDevoted});
    // The shared profile has records for two of the four modes, so the other two get theirs here.
    Profile().SetMODE_ASSULT_HIT_TOP(1234);
    Profile().SetMODE_100_PLAYTIME_FAST_TOP(88.88f);
    InEveryLanguage([&] {
        for (int mode = 0; mode < 4; ++mode) {
            game.Click("status.ranking");
            // The list comes in after the window opens. Without this wait an empty ranking would
            // be checked, and it would pass.
            ASSERT_TRUE(game.WaitUntil([&] { return !game.TextOf("ranked player").empty(); }));
            game.Wait(1);
            Proofread(game);
            game.Click("ranking.close");
            game.Click("menu.mode-next");
        }
    });
}

TEST_P(EveryLanguageOfEdition, Championship) {
    Game game = AtMainMenu(Devoted());
    InEveryLanguage([&] {
        // Set again for every language, so each round enters the championship with the same single
        // coin.
        Profile().SetCHAMPS_COIN(1);
        for (const char* button : {"menu.champs", "champs.season-reward", "champs.ranking"}) Visit(game, button);
        if (GetParam() == Edition::kFree) {
            for (const char* button : {"champs.coins", "champs-coins.close"}) Visit(game, button);
        }
        game.Click("champs.ai");
        ASSERT_TRUE(game.WaitUntil([&] { return game.Track().running; }));
        Proofread(game);
        game.Miss();
        game.WaitFor("end.retry");
        Proofread(game);

        // One play shows one result, so the texts for a friendly match and for the other tiers are
        // put into the labels by hand.
        UI_PlayEndBoard& board = *Ui().uiPlayEndPanel;
        Proofread(*board.Obj_ResultPanel_Champs);
        Proofread(*board.Label_Champs_Tier_Text, Texts().CHAMPS_FRIENDLY);
        // Tiers count down in rank from 1, so the lowest one has the highest number and is
        // included.
        for (int tier = 1; tier <= Tier::kLowest; ++tier) {
            Proofread(*board.Label_Champs_Tier_Text, Tier::Title(tier, 3));
            Proofread(*Ui().menuChamps->Label_Champs_Tier_My, Tier::Title(tier, 3));
        }
        // Leads back to the championship window, which must be closed before the next round can
        // open it from the menu.
        game.Click("end.retry");
        game.Click("champs.close");
    });
}

TEST(EveryLanguage, GoalsOfPlacesAndQuests) {
    Game game = AtMainMenu();
    InEveryLanguage([&] {
        game.Wait(0.2);
        for (int place = 0; place < DB_Place::kCount; ++place) {
            // The grades run up to and including the top one, while the places stop before their
            // count.
            for (int grade = 0; grade <= DB_Place::kTopGrade; ++grade) {
                Profile().CURRENT_PLACE_INDEX = place;
                Profile().CURRENT_PLACE_UPGRADE = grade;
                // Builds its text from the place and grade set just before, so both have to be in
                // place first.
                Ui().ShowPlaceUpgradeInfo();
                Proofread(*Ui().UI_PLACE_UPGRADE_INFO);
            }
        }
        LabelWidget& line = *Ui().questNormal->Label_Playing_Quest_Info;
        // As a time, 179 seconds make 2 minutes and 59 seconds, the long form with both units; for
        // the other goals it is a number of three digits. The loop relies on the types being
        // numbered without a gap.
        for (int type = Goal::kHits; type <= Goal::kExactSeconds; ++type) Proofread(line, Goal{type, 179}.Text());
        for (const std::string& state : {Texts().QUEST_COMPLETE, Texts().QUEST_CREATING_NOW}) Proofread(line, state);
    });
}

TEST(EveryLanguage, Countdowns) {
    Game game = AtMainMenu();
    InEveryLanguage([&] {
        for (LabelWidget* clock :
             {&*Ui().UI_TIME_EVENT_BOX->Label_TimeEvent_Sec_Main, &*Ui().UI_TIME_EVENT_BOX->Label_TimeEvent_Sec_Playing,
              &*Ui().UI_TIME_EVENT_BOX->uiAttendance->Label_RestTime,
              &*Ui().uiDailyQuest->Label_DailyQuest_NextRewardTime,
              &*Ui().menuChamps->Label_Champs_ActionCoin_Cooltime}) {
            // Less than a minute, many hours and many days, so that the timer's short and long
            // forms are tried on every clock.
            for (const double seconds : {48.0, 23 * 3600.0, 20 * 86400.0})
                Proofread(*clock, *UI_Controller::Timer(seconds));
        }
    });
}

TEST(EveryLanguage, OverlaysAndTheNewbiePanel) {
    Game game({.driver = {.edition = Edition::kFree}});
    // The profile is not made a veteran's first, so the menu is entered as a new player, the one
    // whom the newbie panel addresses.
    game.EnterMenu();
    InEveryLanguage([&] {
        for (const char* name : {"Manual_STYLE", "Manual_SHOP_GIFT_BOX_OPEN", "Manual_COIN_BOMB_BOX_OPEN",
                                 "Manual_ATTENDANCE_OPEN", "Manual_ANOTHER_MODE", "Manual_SHOP_BENEFIT",
                                 "Manual_START_PLAY", "Manual_START_PLAY_REAL", "Command_Input"}) {
            Node& overlay = OpenOverlay(std::string("UI_") + name);
            // Not every overlay carries a tour, so the pointer may be null; where there is one, it
            // has to be started before there is something to check.
            if (auto* tour = overlay.Get<UIManualStyle>()) tour->Show();
            game.Frames(2);
            Proofread(overlay);
            // Removed at once and not at the end of a frame, so no overlay lies over the next one
            // or over the menu checked after the loop.
            overlay.DestroyNow();
        }
        Proofread(game);
        Proofread(Profile().uiNewbie->GetNode());
    });
}

}  // namespace

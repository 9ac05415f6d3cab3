// One game against a scripted rooms service, which lets a test choose every order of events.

#include "app/Wiring.h"
#include "game/champs/Champs.h"
#include "platform/Sprites.h"
#include "wire/Encoding.h"

namespace {

using Values = std::vector<RoomValue>;

// Player ids in the room. Their sum minus one's own id gives the other's, which Hear relies on.
constexpr int kMaster = 1, kJoiner = 2;

// Mirrors the settings that the game itself sends: id, name, four ints for the looks and a
// uint8_t. The types matter, as a call with the wrong ones is ignored.
Values Settings(int claimed_id, int item = 3) { return {claimed_id, "Rival", item, item, item, item, uint8_t{2}}; }

// Records what the match sends and relays nothing. Connecting raises no event either, so whatever
// the match hears comes from a direct call to its listener, in the order the test chooses.
struct ScriptedRooms : Rooms {
    void SetUserId(const std::string& account_id) override { user_id = account_id; }
    void Connect(const std::string&, const std::string&) override { connected = true; }
    void Disconnect() override { connected = false; }
    bool IsConnected() const override { return connected; }
    int PlayerId() const override { return own_id; }
    int MasterId() const override { return kMaster; }
    int32_t Timestamp() const override { return now; }
    void Call(Target, const std::string& method, Values arguments) override {
        // Calls made after the connection has ended are dropped, so a recorded call proves that it
        // was sent in time.
        if (connected) sent[method].push_back(std::move(arguments));
    }

    std::string user_id;
    bool connected = false;
    int own_id = 0;
    int32_t now = INT32_MAX - 500;  // the start time wraps around
    // Arguments by method name, in sending order; they pile up until a test clears them.
    std::map<std::string, std::vector<Values>> sent;
};

class Live : public testing::Test {
protected:
    static RoomListener& Listener() { return LiveMatch(); }

    // Takes the steps of a real meeting in order: the click connects, then the service reports the
    // connection and the room.
    void EnterRoom(int own_id, const char* button = "champs.friendly") {
        game_.Click(button);
        // As the relay beside the game's own server does once a random room seats two.
        if (std::string_view(button) == "champs.random") {
            game_.GetWiring().own_server->game_server().OpenLiveMatch(wire::AccountHash(rooms_.user_id));
        }
        Listener().OnConnected();
        // Must be set before the join is reported, as the joiner sends its settings at that moment
        // and puts its own id in them.
        rooms_.own_id = own_id;
        Listener().OnJoinedRoom();
    }

    void Hear(const std::string& method, const Values& arguments) {
        // The sender is the other player: for the joiner, 1 + 2 - 2 = 1, the master.
        Listener().OnRemoteCall(kMaster + kJoiner - rooms_.own_id, method, arguments);
    }

    // Relays the player's own call back to it, as a call to all in the room would be. It must have
    // been sent exactly once. The arguments are copied, because the handler may send again and
    // change the list.
    void HearOwn(const std::string& method) {
        ASSERT_EQ(rooms_.sent[method].size(), 1u) << method;
        Listener().OnRemoteCall(rooms_.own_id, method, Values(rooms_.sent[method][0]));
    }

    void AgreeOnStart(const char* button = "champs.friendly") {
        EnterRoom(kMaster, button);
        Hear("RPC_InitMySetting_01", Settings(kJoiner));
        // 1500 ms after the service's clock: INT32_MAX - 500 + 1500 wraps around to INT32_MIN +
        // 999.
        Hear("RPC_StartGame", {INT32_MIN + 999});
    }

    void Begin() {
        AgreeOnStart();
        ASSERT_TRUE(game_.WaitUntil([&] { return game_.Track().running; }));
        // The rival's sandbag slot, which has to arrive once the match runs; the first valid one
        // is kept.
        Hear("RPC_FirstSandbagPos", {5});
    }

    // As the service does after any disconnect.
    void EndConnection() {
        // Cleared before the listener is told, so that anything it sends in response is dropped.
        rooms_.connected = false;
        Listener().OnDisconnected();
    }

    void ExpectBackInMenuWithoutAPlay() {
        EndConnection();
        game_.WaitFor("champs.ai");
        EXPECT_EQ(Verdict(), "");
        // Ten plays and three coins are what the profile starts with, so neither a play nor a coin
        // may have been counted.
        EXPECT_EQ(Profile().PLAYING_TOTAL_COUNT_NORMAL(), 10);
        EXPECT_EQ(Profile().CHAMPS_COIN(), 3);
    }

    Game game_ = AtChampionship({.driver = {.edition = Edition::kFree},
                                 .prefs = {{"CHAMPS_FRIENDLY_ROOM_NAME", "ring"}},
                                 .profile = {{"CHAMPS_WINNING_STREAK", 4}}});
    // Declared after the game, so it is installed once the championship is open and removed before
    // the game goes.
    Installed<ScriptedRooms> rooms_;
};

TEST_F(Live, TheJoinerSpeaksFirstAndBothStartAtTheAgreedTime) {
    EnterRoom(kJoiner);
    EXPECT_THAT(rooms_.sent["RPC_InitMySetting_01"], ElementsAre(Values{kJoiner, "Player", 0, 0, 0, 0, uint8_t{0}}));
    Hear("RPC_InitMySetting_02", Settings(77));
    EXPECT_EQ(LiveMatch().iOpponentPlayerID, kMaster) << "whatever it claims";
    // Even a start that is due at once is ignored when it comes from the master.
    Hear("RPC_StartGame", {rooms_.now});
    EXPECT_FALSE(LiveMatch().isPvPStart) << "the start is the joiner's to call";

    // The joiner proposed a start 1500 ms ahead; hearing it 300 ms later leaves 1200. The coin
    // must therefore still be there after 1.15 seconds and be gone after 1.25.
    rooms_.now += 300;
    HearOwn("RPC_StartGame");
    game_.Wait(1.15);
    EXPECT_EQ(Profile().CHAMPS_COIN(), 3);
    game_.Wait(0.1);
    EXPECT_EQ(Profile().CHAMPS_COIN(), 2);
    EXPECT_THAT(rooms_.sent["RPC_FirstSandbagPos"], ElementsAre(Values{game_.Track().bag}));
    EXPECT_EQ(Rival().player->CHARACTER_INDEX, 3);
    EXPECT_EQ(Profile().CURRENT_PLACE_UPGRADE, 0);
    EXPECT_THAT(ReportedMatches(game_), ElementsAre("FRIENDLY 1"));
}

TEST_F(Live, APeerCannotPutOffTheStart) {
    EnterRoom(kMaster, "champs.random");
    Hear("RPC_InitMySetting_01", Settings(kJoiner));
    // About 60.5 seconds ahead of the clock, yet the match must have begun after 1.6: the wait is
    // capped, whatever the peer names.
    Hear("RPC_StartGame", {INT32_MIN + 60'000});
    game_.Wait(1.6);
    EXPECT_THAT(ReportedMatches(game_), ElementsAre("REAL 1"));
}

TEST_F(Live, TurningAwayFromASlowMeetingEndsIt) {
    for (const char* button : {"champs.ai", "champs.close"}) {
        EnterRoom(kJoiner);
        game_.Click(button);
        EXPECT_FALSE(rooms_.connected) << button;
        EndConnection();
        // Turning to the AI opens a search of its own, which has to be closed before the next
        // round.
        if (game_.FindButton("spinner.cancel")) game_.Click("spinner.cancel");
    }
    // The player chose to leave, so the lost connection is not reported as an error.
    EXPECT_EQ(TakePopups(game_), "");
}

TEST_F(Live, TheOpponentsColourIsGivenBackHoweverTheMatchIsLeft) {
    AgreeOnStart();
    // The flag sits on the character's library, so a change made for the match would outlast it
    // unless it is undone.
    bool& grey = Rival().player->_animator->library->all_grey;
    grey = true;  // as the Collection leaves a character that is not owned
    Listener().OnPlayerLeft();
    EndConnection();
    EXPECT_FALSE(grey);
    game_.Click("end.retry");
    EXPECT_TRUE(grey) << "after a match that never started";

    // The flag is grey again from the step above, so this match has to lift it and restore it once
    // more, this time by way of the escape key.
    Begin();
    game_.Miss();
    game_.Wait(2);
    EXPECT_FALSE(grey);
    game_.Press(Key::kEscape);
    EXPECT_TRUE(grey) << "after leaving before the result";
}

TEST_F(Live, PressesAreReplayedAndEachSideReportsItsOwnPassion) {
    Begin();
    game_.Wait(1);
    Hear("PUN_PvPActionMove", {5, 0.75f});
    EXPECT_EQ(Rival().player->position_index, 4);
    Hear("PUN_PvPActionAttack", {1, 0.8f});
    EXPECT_EQ(Rival().SANDBAG_POS, 1);
    EXPECT_LT(game_.Track().passion, 1);
    // Passion lost to the rival's attack goes out in a call of its own, while the player's attacks
    // below carry it along with the sandbag slot.
    EXPECT_THAT(rooms_.sent["PUN_HP"], ElementsAre(Values{game_.Track().passion}));

    game_.ScoreHits(1);
    EXPECT_THAT(rooms_.sent["PUN_PvPActionAttack"], ElementsAre(Values{game_.Track().bag, game_.Track().passion}));

    // Hearing of the rival's death makes the match claim the win. Once that claim is relayed back
    // the result stands, and the rival's later claim changes nothing.
    Hear("PUN_FirstDead", {rooms_.now});
    HearOwn("PUN_WhoWin");
    Hear("PUN_WhoWin", {kJoiner});
    EXPECT_EQ(Verdict(), "win");
    EXPECT_TRUE(Rival().player->isDie);
    EXPECT_EQ(Profile().TOTAL_CHAMPS_FRIENDLY_WIN(), 1);
    EXPECT_FALSE(rooms_.connected);
}

TEST_F(Live, MalformedAndOutOfTurnCallsChangeNothing) {
    EnterRoom(kMaster);
    // No settings have been exchanged yet, so neither a start nor a winner can count. The 02
    // settings are the master's reply, which the master itself never accepts.
    Hear("RPC_StartGame", {rooms_.now});
    Hear("PUN_WhoWin", {kJoiner});
    Hear("RPC_InitMySetting_02", Settings(kJoiner));
    EXPECT_FALSE(LiveMatch().isPlayingPvP);
    // An unknown look does not void the settings; the rival is simply given the first character.
    Hear("RPC_InitMySetting_01", Settings(kJoiner, 9999));
    Hear("RPC_StartGame", {rooms_.now});
    ASSERT_TRUE(game_.WaitUntil([&] { return game_.Track().running; }));
    EXPECT_EQ(Rival().player->CHARACTER_INDEX, 0);
    // 7 and -1 are out of range, 5 is taken, and 1 comes too late although it is valid.
    for (const int slot : {7, -1, 5, 1}) Hear("RPC_FirstSandbagPos", {slot});

    // Covers repeated calls, a slot out of range, numbers that are not finite, too few arguments
    // and wrong types, such as a float slot with an int passion.
    const std::pair<const char*, Values> kBadCalls[] = {
        {"RPC_InitMySetting_01", Settings(kJoiner)},
        {"RPC_StartGame", {rooms_.now}},
        {"PUN_PvPActionMove", {7, 0.5f}},
        {"PUN_PvPActionMove", {5, NAN}},
        {"PUN_PvPActionAttack", {5}},
        {"PUN_PvPActionAttack", {5.0f, 1}},
        {"PUN_HP", {-INFINITY}},
        {"PUN_WhoWin", {"me"}},
        {"PUN_SendEmoticon", {uint8_t{9}}},
        {"ErrorDisconnected", {}},
    };
    for (const auto& [method, arguments] : kBadCalls) Hear(method, arguments);
    game_.Wait(2);
    EXPECT_TRUE(game_.Track().running);
    // Slot 5 from above, the rival's starting position 3 and full passion 1: none of the calls got
    // through.
    EXPECT_EQ(std::tuple(Rival().SANDBAG_POS, Rival().player->position_index, Rival().player->fPassionHP),
              std::tuple(5, 3, 1));
    EXPECT_EQ(rooms_.sent["RPC_InitMySetting_02"].size(), 1u);
    EXPECT_EQ(Profile().CHAMPS_COIN(), 2);
}

TEST_F(Live, InADoubleDeathBothClaimAndTheFirstRelayedHolds) {
    Begin();
    game_.Miss();
    Hear("PUN_FirstDead", {rooms_.now - 50});
    // The player is dead too, but still claims the win on hearing of the rival's death. The order
    // in which the service relays the two claims decides.
    EXPECT_THAT(rooms_.sent["PUN_WhoWin"], ElementsAre(Values{kMaster}));
    Hear("PUN_WhoWin", {kJoiner});
    HearOwn("PUN_WhoWin");
    EXPECT_EQ(Verdict(), "lose");
    EXPECT_EQ(Profile().TOTAL_CHAMPS_FRIENDLY_WIN(), 0);
}

TEST_F(Live, AKnownWinnerIsAppliedWhenItsAnnouncementIsLost) {
    Begin();
    Hear("PUN_FirstDead", {rooms_.now});
    EndConnection();
    // The rival's death settled the winner before the connection went, so this is neither a loss
    // nor an error to report.
    EXPECT_EQ(Verdict(), "win");
    EXPECT_EQ(TakePopups(game_), "");
}

TEST_F(Live, ALostConnectionIsALossThatCountsThePlayOnce) {
    for (const bool already_dead : {false, true}) {
        rooms_.sent.clear();
        const int hits_before = Profile().TOTAL_HIT();
        Begin();
        game_.ScoreHits(2);
        // In the second round the play is already over when the connection goes, and its hits must
        // not be added again.
        if (already_dead) game_.Miss();
        EndConnection();
        EXPECT_EQ(Verdict(), "lose");
        EXPECT_EQ(Profile().TOTAL_HIT(), hits_before + game_.Track().hits);
        EXPECT_EQ(TakePopups(game_),
                  Words().CHAMPS_REAL_ERROR_SERVER_DISCONNECTED + Words().CHAMPS_REAL_ERROR_SERVER_DISCONNECTED_BAD);
        game_.Click("end.retry");
    }
}

TEST_F(Live, AnOpponentLeavingBeforeTheAgreementIsAWinWithoutAPlay) {
    EnterRoom(kMaster);
    Listener().OnPlayerLeft();
    // The match hangs up by itself once the rival has gone; the test only reports the disconnect
    // afterwards.
    EXPECT_FALSE(rooms_.connected);
    ExpectBackInMenuWithoutAPlay();
    EXPECT_FALSE(Rival().player->isDie);
    EXPECT_EQ(Profile().TOTAL_CHAMPS_FRIENDLY_WIN(), 1);
}

TEST_F(Live, AMatchDecidedDuringTheWaitOrTheCountdownNeverStarts) {
    int streak = 4;
    // The start is 1.5 seconds away. Leaving after 0.5 falls into the wait and costs nothing;
    // after 2.0 the countdown is on and a coin has been spent.
    for (const auto& [seconds, coins] : {std::pair{0.5, 3}, {2.0, 2}}) {
        AgreeOnStart("champs.random");
        game_.Wait(seconds);
        Listener().OnPlayerLeft();
        EndConnection();
        // Six more seconds, in which a start that was still pending would show itself.
        EXPECT_FALSE(game_.WaitUntil([&] { return game_.Track().running; }, 6));
        EXPECT_EQ(Verdict(), "win");
        EXPECT_EQ(Profile().CHAMPS_COIN(), coins);
        EXPECT_EQ(Profile().CHAMPS_WINNING_STREAK(), ++streak);
        EXPECT_FALSE(game_.CanTap("menu.start"));
        game_.Click("end.retry");
    }
    EXPECT_EQ(Profile().TOTAL_CHAMPS_REAL_WIN(), 2);
    // Two wins of 25 each on top of 1500.
    EXPECT_EQ(Profile().CHAMPS_LADDER_POINT(), 1550);
}

TEST_F(Live, WatchdogsEndALoneWaitASilentMeetingAndASilentMatch) {
    // Counts in whole seconds, hence the tolerance of 1 below. The cap of 200 makes a watchdog
    // that never acts fail instead of hanging the test.
    const auto seconds_until = [&](const std::function<bool()>& condition) {
        int seconds = 0;
        for (; !condition() && seconds < 200; ++seconds) game_.Wait(1);
        return seconds;
    };
    EnterRoom(kMaster);
    // A master alone in the room may wait two minutes for a rival. Once there is someone who
    // should be answering, as below, the limit is 30 seconds.
    EXPECT_NEAR(seconds_until([&] { return !rooms_.connected; }), 120, 1);
    ExpectBackInMenuWithoutAPlay();

    EnterRoom(kJoiner);
    EXPECT_NEAR(seconds_until([&] { return !rooms_.connected; }), 30, 1);
    EXPECT_EQ(TakePopups(game_), Words().CHAMPS_REAL_ERROR_LONG_TIME);
    ExpectBackInMenuWithoutAPlay();

    // The one who stayed wins, as if the silent one had left, and says so to it.
    Begin();
    EXPECT_NEAR(seconds_until([&] { return !Verdict().empty(); }), 30, 1);
    EXPECT_EQ(Verdict(), "win");
    EXPECT_FALSE(game_.Track().dead);
    // Calls are only recorded while connected, so the announcement went out before the match hung
    // up.
    EXPECT_THAT(rooms_.sent["PUN_WhoWin"], ElementsAre(Values{rooms_.own_id}));
    EXPECT_FALSE(rooms_.connected);
    EXPECT_EQ(TakePopups(game_), Words().CHAMPS_REAL_ERROR_LONG_TIME);
    game_.Click("end.retry");
}

TEST_F(Live, ARefusedRoomClosesTheSearchButAFailedConnectionOrAFullRelayLeavesItToCancel) {
    game_.Click("champs.friendly");
    EXPECT_TRUE(game_.Shows("(ROOM NAME : ring)"));
    Listener().OnNamedJoinFailed();
    EXPECT_FALSE(rooms_.connected);
    EXPECT_EQ(TakePopups(game_), Words().CHAMPS_FRIENDLY_ALREADY_USING_ROOM);
    // The menu is back without a click on cancel, as the refusal closes the search itself. In the
    // two cases below the spinner stays until the player cancels.
    ExpectBackInMenuWithoutAPlay();

    game_.Click("champs.random");
    Listener().OnConnectionFailed();
    EXPECT_EQ(TakePopups(game_), Words().CHAMPS_REAL_SERVER_ERROR_CONNECTION_FAIL);
    game_.Click("spinner.cancel");
    ExpectBackInMenuWithoutAPlay();

    game_.Click("champs.random");
    Listener().OnUserLimitReached();
    EXPECT_EQ(TakePopups(game_), Words().CHAMPS_REAL_ERROR_SERVER_CCU_OVER);
    game_.Click("spinner.cancel");
    ExpectBackInMenuWithoutAPlay();
}

}  // namespace

// The calls of a match: the looks, the start time, every press, and the winner.

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/champs/PvP_Champs.h"
#include "game/frame/GControl.h"
#include "game/gameplay/PlaceController.h"
#include "game/gameplay/SC_Player.h"
#include "game/gameplay/SC_PlayerController.h"
#include "game/online/OS_Support.h"
#include "game/ui/Shorthand.h"
#include "game/ui/UI_StartCounter.h"
#include "platform/Format.h"
#include "platform/Random.h"
#include "wire/RoomPacket.h"

namespace {

// These strings cross to the other game, which looks them up in OnRemoteCall. A name that differs
// there matches no row and is dropped without notice.
constexpr char kJoinerSettings[] = "RPC_InitMySetting_01";
constexpr char kMasterSettings[] = "RPC_InitMySetting_02";
constexpr char kStartGame[] = "RPC_StartGame";
constexpr char kFirstBag[] = "RPC_FirstSandbagPos";
constexpr char kMove[] = "PUN_PvPActionMove";
constexpr char kAttack[] = "PUN_PvPActionAttack";
constexpr char kPassion[] = "PUN_HP";
constexpr char kDead[] = "PUN_FirstDead";
constexpr char kWinner[] = "PUN_WhoWin";
constexpr char kEmoticon[] = "PUN_SendEmoticon";

// RPC_StartGame uses this lead a second time, as the longest wait it accepts.
constexpr int32_t kStartLeadMs = 1500;
constexpr float kMeetingTouchBlock = 1.5f;
constexpr float kStartSpinnerSeconds = 10;
constexpr size_t kNicknameCharacters = 32;

SC_PlayerController& Replica() { return *Play().playerController_2; }

bool IsSlot(int slot) { return slot >= 0 && slot < std::ssize(UNIT::OBJECT_POSITIONS); }

// By subtraction, because the shared clock wraps around.
int32_t MillisecondsUntil(int32_t timestamp) {
    // The unsigned difference is read back as signed, so a past time comes out negative. Across
    // the wrap, a timestamp of -2147483646 against a clock of 2147483646 gives 4.
    return static_cast<int32_t>(static_cast<uint32_t>(timestamp) - static_cast<uint32_t>(Rooms::Get().Timestamp()));
}

// Cuts by decoded characters rather than bytes, so a multi-byte character is never split. It is
// applied on sending and again on receipt, since the other game may send a longer name.
std::string Shortened(const std::string& nickname) {
    return EncodeUtf8(DecodeUtf8(nickname).substr(0, kNicknameCharacters));
}

void LeaveSearchScreen() {
    Ui().DismissProgressbar_Champs();
    Ui().SetTouchBlock(kMeetingTouchBlock, 0);
}

void DressOpponent(int caller, const std::string& nickname, int character, int bag, int hit, int place, int grade) {
    Ui().SetPvPNicknameMy(OS_Support::GPGS_NICKNAME);
    Ui().SetPvPNicknameOpponent(Shortened(nickname));
    Play().SetCharacter(UNIT::PLAYER_PVP_ENEMYI, character);
    Replica().Sandbag_Gameobject_Change(bag, true);
    Replica().player->SetHitIndex(caller, hit);
    PlaceController::Ins()->SetPlace(caller, place, grade, true, false);
}

// PUN_WhoWin is the one caller and gets past its first line once in a match, so a win is not
// counted twice.
void CountWin(bool is_random_match) {
    DB_PlayerGameData& profile = Profile();
    if (is_random_match) {
        profile.SetTOTAL_CHAMPS_REAL_WIN(profile.TOTAL_CHAMPS_REAL_WIN() + 1);
    } else {
        profile.SetTOTAL_CHAMPS_FRIENDLY_WIN(profile.TOTAL_CHAMPS_FRIENDLY_WIN() + 1);
    }
}

// Gives each handler a plain function of one common type, so that handlers with different
// parameters fit into a single table.
template <auto kMethod>
void Invoke(PvP_Champs& match, wire::RoomValues arguments) {
    wire::InvokeWith(match, kMethod, arguments);
}

}  // namespace

// One row of the table of calls: who may send it, and from which step through which step it is
// obeyed. Both ends are included and compared by order, so the order in which Step is declared
// matters.
struct PvP_Champs::Receiver {
    // kJoiner means a sender other than the room's master. kEither also lets in the game's own
    // call when it comes back.
    enum Sender { kOpponent, kJoiner, kEither };

    std::string_view method;
    Sender sender;
    Step first, last;
    void (*invoke)(PvP_Champs& match, wire::RoomValues arguments);
};

void PvP_Champs::OnRemoteCall(int sender, const std::string& method, std::span<const RoomValue> arguments) {
    using enum Step;
    using enum Receiver::Sender;
    static constexpr Receiver kReceivers[] = {
        {kJoinerSettings, kOpponent, kAwaitsJoiner, kAwaitsJoiner, Invoke<&PvP_Champs::RPC_InitMySetting_01>},
        {kMasterSettings, kOpponent, kAwaitsMaster, kAwaitsMaster, Invoke<&PvP_Champs::RPC_InitMySetting_02>},
        {kStartGame, kJoiner, kAwaitsStart, kAwaitsStart, Invoke<&PvP_Champs::RPC_StartGame>},
        {kFirstBag, kOpponent, kAwaitsFirstBag, kAwaitsFirstBag, Invoke<&PvP_Champs::RPC_FirstSandbagPos>},
        {kMove, kOpponent, kReplays, kReplays, Invoke<&PvP_Champs::PUN_PvPActionMove>},
        {kAttack, kOpponent, kReplays, kReplays, Invoke<&PvP_Champs::PUN_PvPActionAttack>},
        {kPassion, kOpponent, kAwaitsFirstBag, kReplays, Invoke<&PvP_Champs::PUN_HP>},
        {kDead, kOpponent, kAwaitsFirstBag, kReplays, Invoke<&PvP_Champs::PUN_FirstDead>},
        {kWinner, kEither, kAwaitsFirstBag, kReplays, Invoke<&PvP_Champs::PUN_WhoWin>},
        {kEmoticon, kOpponent, kAwaitsStart, kReplays, Invoke<&PvP_Champs::PUN_SendEmoticon>},
    };
    const auto receiver = std::ranges::find(kReceivers, std::string_view(method), &Receiver::method);
    // A call that comes too early or too late is dropped, not queued. PUN_HP, for instance, is
    // ignored at kAwaitsStart, but obeyed at kAwaitsFirstBag and kReplays.
    if (receiver == std::end(kReceivers) || step_ < receiver->first || step_ > receiver->last) return;
    if (receiver->sender == kOpponent && sender == Rooms::Get().PlayerId()) return;
    // The joiner's start call goes to both games, so the joiner must obey its own. That is why
    // this tests against the master and not against the own id.
    if (receiver->sender == kJoiner && sender == Rooms::Get().MasterId()) return;

    // The id that the service gives, not the one that the settings claim.
    if (step_ < kAwaitsStart) iOpponentPlayerID = sender;
    // The settings handlers move step_ on to kAwaitsStart, so the opponent's id has to be stored
    // before this call.
    receiver->invoke(*this, arguments);
}

// Sending counts as traffic too: both watchdog timers start again from zero. Code that uses
// Rooms::Call directly has to reset them itself where that matters.
void PvP_Champs::TellOther(const char* method, std::vector<RoomValue> arguments) {
    Rooms::Get().Call(Rooms::Target::kOther, method, std::move(arguments));
    ResetServerConnectingAndPlay();
}

void PvP_Champs::SendOwnSettings(const char* method) {
    const DB_PlayerGameData& profile = Profile();
    // The order and types must match the parameters of RPC_InitMySetting_01 and _02. Hence the
    // cast of the upgrade, which they take as uint8_t.
    TellOther(method, {Rooms::Get().PlayerId(), Shortened(OS_Support::GPGS_NICKNAME), profile.CURRENT_CHARACTER_INDEX,
                       profile.CURRENT_SANDBAG_INDEX, profile.CURRENT_HIT_INDEX, profile.CURRENT_PLACE_INDEX,
                       static_cast<uint8_t>(profile.CURRENT_PLACE_UPGRADE)});
    // From here StepPlayWatchdog runs. Until the start is agreed, too long a silence merely
    // disconnects; after that it decides the match.
    isPlayingPvP = true;
}

void PvP_Champs::SendPacket_InitMySetting_01() {
    LeaveSearchScreen();
    // The joiner will name the start by the shared clock, so the clock is refreshed ahead of the
    // exchange of settings.
    Rooms::Get().RefreshTimestamp();
    SendOwnSettings(kJoinerSettings);
}

void PvP_Champs::RPC_InitMySetting_01(int /*PLAYER_ID*/, const std::string& NICKNAME, int CHARACTER_INDEX,
                                      int SANDBAG_INDEX, int HIT_INDEX, int PLACE_INDEX, uint8_t PLACE_UPGRADE) {
    // Moved on first, so that a repeated settings call finds its step past and is dropped. The
    // answer sent below brings the joiner to the same step.
    step_ = Step::kAwaitsStart;
    LeaveSearchScreen();
    DressOpponent(3, NICKNAME, CHARACTER_INDEX, SANDBAG_INDEX, HIT_INDEX, PLACE_INDEX, PLACE_UPGRADE);
    SendPacket_InitMySetting_02();
    Rooms::Get().CloseRoom();
}

void PvP_Champs::SendPacket_InitMySetting_02() { SendOwnSettings(kMasterSettings); }

void PvP_Champs::RPC_InitMySetting_02(int /*PLAYER_ID*/, const std::string& NICKNAME, int CHARACTER_INDEX,
                                      int SANDBAG_INDEX, int HIT_INDEX, int PLACE_INDEX, uint8_t PLACE_UPGRADE) {
    // Must come before the start call is sent, because this game obeys its own copy of that call
    // only at kAwaitsStart.
    step_ = Step::kAwaitsStart;
    DressOpponent(4, NICKNAME, CHARACTER_INDEX, SANDBAG_INDEX, HIT_INDEX, PLACE_INDEX, PLACE_UPGRADE);
    SendPacket_StartGameThatTime();
    ResetServerConnectingAndPlay();
}

void PvP_Champs::SendPacket_StartGameThatTime() {
    // Added as unsigned, so that passing the clock's upper end wraps instead of overflowing. A
    // clock of 2147483000 gives -2147482796, which MillisecondsUntil still reads as 1500 ms ahead.
    const uint32_t start = static_cast<uint32_t>(Rooms::Get().Timestamp()) + kStartLeadMs;
    Rooms::Get().Call(Rooms::Target::kBoth, kStartGame, {static_cast<int32_t>(start)});
}

// Runs in both games. isPvPStart sets StepStartWait going, and from isPvPPlaying on, a lost
// connection costs the match.
void PvP_Champs::RPC_StartGame(int START_AT_THIS_TIME) {
    step_ = Step::kAwaitsFirstBag;
    Ui().ShowProgressBar(kStartSpinnerSeconds);
    isPvPStart = isPvPPlaying = true;
    // StepStartWait counts up from here to fGameStartTime. A call that took 200 ms to arrive
    // leaves 1300 ms, hence 1.3 s, so both games start at about the same moment. A time already
    // past gives a negative wait, and the next step of the wait starts the match.
    fServerTimestamp = 0;
    // A peer that names a later time could make the match break into any other screen.
    fGameStartTime = static_cast<float>(std::min(MillisecondsUntil(START_AT_THIS_TIME), kStartLeadMs)) / 1000;
    Play().SetPlayType(strRoomName.empty() ? SC_PlayController::PLAY_TYPE_3_CHAMPS_REAL
                                           : SC_PlayController::PLAY_TYPE_4_CHAMPS_FRIENDLY);
    Ui().StartPlayingGame_Init();
    ResetServerConnectingAndPlay();
}

void PvP_Champs::StepStartWait() {
    fServerTimestamp += GControl::deltaTime_UI();
    if (fServerTimestamp < fGameStartTime) return;
    // Cleared so that the start happens once. ShowResult clears it as well when the match is
    // decided during the wait.
    isPvPStart = false;
    strRoomName.empty() ? Ui().DO_Playing_Start_PvP_Real() : Ui().DO_Playing_Start_PvP_Friendly();
}

void PvP_Champs::SendPacket_FirstSandbagPos(int FIRST_SANDBAG_POS) { TellOther(kFirstBag, {FIRST_SANDBAG_POS}); }

void PvP_Champs::RPC_FirstSandbagPos(int OPPONENT_FIRST_SANDBAG_POS) {
    // The slot comes from the other game. A bad one leaves the step at kAwaitsFirstBag, so presses
    // stay refused until a valid first bag arrives.
    if (!IsInMatch() || !IsSlot(OPPONENT_FIRST_SANDBAG_POS)) return;
    step_ = Step::kReplays;
    Replica().SANDBAG_POS_NEXT = OPPONENT_FIRST_SANDBAG_POS;
    Replica().GenerateSandbag(4, SC_PlayerController::kAnySlot, false);
    Replica().player->Set_Character_Good_Side();
    ResetServerConnectingAndPlay();
}

void PvP_Champs::SendPacket_ActionMove(int SANDBAG_POS_NEXT, float PASSION_HP) {
    TellOther(kMove, {SANDBAG_POS_NEXT, PASSION_HP});
}

void PvP_Champs::PUN_PvPActionMove(int SANDBAG_POS_NEXT, float PASSION_HP) {
    if (TakePress(SANDBAG_POS_NEXT, PASSION_HP)) Replica().player->Move(true);
}

void PvP_Champs::SendPacket_ActionAttack(int SANDBAG_POS_NEXT, float PASSION_HP) {
    TellOther(kAttack, {SANDBAG_POS_NEXT, PASSION_HP});
}

void PvP_Champs::PUN_PvPActionAttack(int SANDBAG_POS_NEXT, float PASSION_HP) {
    if (TakePress(SANDBAG_POS_NEXT, PASSION_HP)) Replica().player->Attack(true, UNIT::SIDE::N);
}

bool PvP_Champs::TakePress(int bag_slot, float passion) {
    // Everything is checked before anything is stored, so a refused press leaves both the replica
    // and the timers as they were.
    if (!IsInMatch() || !IsSlot(bag_slot) || !std::isfinite(passion)) return false;
    Replica().SANDBAG_POS_NEXT = bag_slot;
    // Each press carries the sender's passion, which keeps the replica's gauge in line with the
    // real one. PUN_HP also resets the timers for the press.
    PUN_HP(passion);
    return true;
}

void PvP_Champs::SendPacket_HP(float HP) { TellOther(kPassion, {HP}); }

void PvP_Champs::PUN_HP(float HP) {
    if (!IsInMatch() || !std::isfinite(HP)) return;
    // Passion at zero stops the counter but does not settle the match; the winner is settled
    // through PUN_WhoWin.
    if (HP <= 0) Ui().uiStartCount->StopCount();
    Replica().player->fPassionHP = HP;
    Ui().SetGauge_Passion_Rate_PvP_OPPONENT(HP);
    ResetServerConnectingAndPlay();
}

void PvP_Champs::SendPacket_IamDead() {
    // Once the connection has ended there is nobody to tell. LoseByDisconnect relies on this
    // message when it lets the own fighter die.
    if (!isConnecting) return ErrorDisconnected();
    Rooms::Get().RefreshTimestamp();
    TellOther(kDead, {Rooms::Get().Timestamp()});
}

// When both die at once, both claim the win, and the claim that the service relays first holds.
void PvP_Champs::PUN_FirstDead(int DEAD_SERVER_TIME) {
    // A player no longer in the match counts as dead here, and the test must come first, before
    // the fighter is looked at.
    const bool is_dead = !IsInMatch() || Play().playerController_1->player->isDie;
    if (is_dead) Rooms::Get().RefreshTimestamp();
    // A living player wins outright. A dead one claims the win if the opponent's death lies in the
    // past by the shared clock: 200 ms ago gives -200. Otherwise the win goes to the opponent.
    const bool wins = !is_dead || MillisecondsUntil(DEAD_SERVER_TIME) < 0;
    SendPacket_WinnerCheck(wins ? Rooms::Get().PlayerId() : iOpponentPlayerID);
    ResetServerConnectingAndPlay();
}

void PvP_Champs::SendPacket_WinnerCheck(int WINNER_PLAYER_ID) {
    // Kept before the call goes out: if the connection ends before the announcement comes back,
    // OnDisconnected settles the match with this value.
    iWiner_Player_ID = WINNER_PLAYER_ID;
    Rooms::Get().Call(Rooms::Target::kBoth, kWinner, {WINNER_PLAYER_ID});
}

void PvP_Champs::PUN_WhoWin(int WINNER_PLAYER_ID) {
    // The first result to arrive stands. The other game's claim, a leaving player or a disconnect
    // may still follow, and all of them end here. ResetPvPSetting clears the flag for the next
    // search.
    if (std::exchange(bMatchConfirmFinished, true)) return;
    iWiner_Player_ID = WINNER_PLAYER_ID;
    const bool won = WINNER_PLAYER_ID == Rooms::Get().PlayerId();
    if (won) CountWin(strRoomName.empty());
    // Someone who has already left the play gets no result screen, but the win is still counted
    // and the sound played.
    if (IsInMatch()) ShowResult(won);
    PlayUiSound(won ? KeloManagerSound::SOUND_CHAMPS_WIN : KeloManagerSound::SOUND_CHAMPS_LOSE);
    DisconnectPvP(kByResult);
}

// A match can be decided before its start, or during the countdown.
void PvP_Champs::ShowResult(bool won) {
    // Without clearing the flag, StepStartWait would go on to start a match that is already
    // decided.
    if (std::exchange(isPvPStart, false)) Ui().SkipLiveMatch();
    Ui().uiStartCount->StopCount();
    // An opponent who left or punched the air has sent no press that would fell the replica.
    if (won) Replica().player->Die(SC_Player::DIE_TYPE_PASSION_OUT);
    Play().Stop_Game();
    // Names the fighter that fell, so a win passes the opponent.
    Ui().DO_Playing_Die(won ? UNIT::PLAYER_PVP_ENEMYI : UNIT::PLAYER_ME);
}

void PvP_Champs::SendPacket_Emoticon() {
    // Goes around TellOther, so an emoticon does not restart the watchdog timers.
    Rooms::Get().Call(Rooms::Target::kOther, kEmoticon, {static_cast<uint8_t>(Random::Int(1, UINT8_MAX))});
}

void PvP_Champs::SendEventRaise() { Rooms::Get().RaiseEvent(0, "ping"); }

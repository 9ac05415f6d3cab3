// Connecting, finding a room, and every way in which that ends.

#include "game/champs/PvP_Champs.h"

#include "game/frame/GControl.h"
#include "game/gameplay/SC_Player.h"
#include "game/gameplay/SC_PlayerController.h"
#include "game/online/OS_Support.h"
#include "game/ui/Shorthand.h"
#include "game/ui/UI_PopUp.h"
#include "platform/Config.h"

namespace {

constexpr float kLongestSilenceInMatch = 30;
constexpr float kLongestIdleConnection = 120;

}  // namespace

void PvP_Champs::OnStart() {
    Register(this);
    Rooms::Get().SetListener(this);
}

void PvP_Champs::OnDestroy() { Rooms::Get().SetListener(nullptr); }

void PvP_Champs::OnFrame() {
    if (isPvPStart) StepStartWait();
    if (isPlayingPvP) StepPlayWatchdog();
    if (isConnecting) StepConnectionWatchdog();
}

void PvP_Champs::ConnectRealPvP() {
    Search("", Texts().CHAMPS_REAL_FINDING_CHAMPIONS);
    ConnectPvPServer(kRandomMatches);
}

void PvP_Champs::ConnectRealPvP_Friendly(const std::string& ROOM_NAME) {
    Search(ROOM_NAME,
           Texts().CHAMPS_REAL_FINDING_CHAMPIONS + " (" + Texts().CHAMPS_ROOM_NAME + " : " + ROOM_NAME + ")");
    ConnectPvPServer(kFriendlyRooms);
}

void PvP_Champs::Search(const std::string& room_name, const std::string& message) {
    strRoomName = room_name;
    Ui().ShowProgressbar_Champs(message, {this, &PvP_Champs::EndChampsServer});
    ResetPvPSetting();
}

void PvP_Champs::ResetPvPSetting() {
    iWiner_Player_ID = kUndecided;
    isPvPPlaying = bMatchConfirmFinished = false;
    step_ = Step::kOutside;
}

void PvP_Champs::ResetServerConnectingAndPlay() { fDelayServerConnectionStay = fDelayServerConnectionWaste = 0; }

// The account lets the rooms service vouch that a random match was played, which the game server scores.
void PvP_Champs::ConnectPvPServer(int SERVER_TYPE) {
    Rooms::Get().SetUserId(OS_Support::GPGS_ID);
    isConnecting = true;
    fDelayServerConnectionWaste = 0;
    if (Rooms::Get().IsConnected()) return JoinRoom(strRoomName);

    if (SERVER_TYPE == kRandomMatches) application_id_ = Config::Text("rooms.random_application_id");
    if (SERVER_TYPE == kFriendlyRooms) application_id_ = Config::Text("rooms.friendly_application_id");
    Rooms::Get().Connect(application_id_, OS_Support::GetGameVersion());
}

void PvP_Champs::OnConnected() {
    if (isConnecting) JoinRoom(strRoomName);
}

void PvP_Champs::JoinRoom(const std::string& ROOM_NAME) {
    strRoomName.empty() ? Rooms::Get().JoinRandomRoom() : Rooms::Get().JoinOrCreateRoom(ROOM_NAME);
}

void PvP_Champs::OnRandomJoinFailed() { Rooms::Get().CreateRoom(); }

void PvP_Champs::OnNamedJoinFailed() {
    UI_PopUp::MakePopUp_OK(Texts().CHAMPS_FRIENDLY, Texts().CHAMPS_FRIENDLY_ALREADY_USING_ROOM);
    DisconnectPvP(kByRefusedRoom);
}

void PvP_Champs::OnJoinedRoom() {
    const bool is_master = Rooms::Get().PlayerId() == Rooms::Get().MasterId();
    step_ = is_master ? Step::kAwaitsJoiner : Step::kAwaitsMaster;
    if (!is_master) SendPacket_InitMySetting_01();
}

void PvP_Champs::OnConnectionFailed() {
    UI_PopUp::MakePopUp()->showPopUp_OK(Texts().CHAMPS, Texts().CHAMPS_REAL_SERVER_ERROR_CONNECTION_FAIL);
}

void PvP_Champs::OnUserLimitReached() {
    UI_PopUp::MakePopUp_OK(Texts().CHAMPS, Texts().CHAMPS_REAL_ERROR_SERVER_CCU_OVER);
}

void PvP_Champs::StepPlayWatchdog() {
    fDelayServerConnectionStay += GControl::deltaTime_UI();
    if (fDelayServerConnectionStay <= kLongestSilenceInMatch || !Rooms::Get().IsConnected()) return;
    UI_PopUp::MakePopUp_ERROR(Texts().SERVER, Texts().CHAMPS_REAL_ERROR_LONG_TIME);
    isPlayingPvP = false;
    if (!isPvPPlaying) return DisconnectPvP(kByWatchdog);
    // The opponent's game stands still: it has left, as far as this one can tell, and the one who stayed wins.
    // Giving up here would hand the win to whoever froze, with the presses made meanwhile. The win is announced
    // first, so that a game that comes back finds its loss waiting.
    if (iWiner_Player_ID == kUndecided) SendPacket_WinnerCheck(Rooms::Get().PlayerId());
    PUN_WhoWin(iWiner_Player_ID);
}

void PvP_Champs::StepConnectionWatchdog() {
    fDelayServerConnectionWaste += GControl::deltaTime_UI();
    if (fDelayServerConnectionWaste < kLongestIdleConnection) return;
    fDelayServerConnectionWaste = 0;
    if (Rooms::Get().IsConnected()) DisconnectPvP(kByWatchdog);
}

void PvP_Champs::DisconnectPvP(int CALLER_TYPE) {
    isPlayingPvP = false;
    Rooms::Get().Disconnect();
    if (CALLER_TYPE == kByWatchdog || CALLER_TYPE == kByRefusedRoom) Ui().DismissProgressbar_Champs();
}

void PvP_Champs::EndChampsServer() {
    Rooms::Get().Disconnect();
    Ui().DismissProgressbar_Champs();
}

void PvP_Champs::AbandonMeeting() {
    if (isConnecting && !isPvPPlaying) EndChampsServer();
}

void PvP_Champs::OnDisconnected() {
    isConnecting = false;
    if (isPvPPlaying && !bMatchConfirmFinished) {
        // With a winner known, only its announcement failed to come back.
        iWiner_Player_ID == kUndecided ? LoseByDisconnect() : PUN_WhoWin(iWiner_Player_ID);
    }
    isPlayingPvP = false;
    step_ = Step::kOutside;
    ResetServerConnectingAndPlay();
}

void PvP_Champs::LoseByDisconnect() {
    SC_Player& own = *Play().playerController_1->player;
    // A death finds the connection gone, and says so itself.
    IsInMatch() && !own.isDie ? own.Die(SC_Player::DIE_TYPE_PASSION_OUT) : ErrorDisconnected();
    PUN_WhoWin(kUndecided);
    UI_PopUp::MakePopUp_OK(Texts().SERVER, Texts().CHAMPS_REAL_ERROR_SERVER_DISCONNECTED_BAD);
}

void PvP_Champs::ErrorDisconnected() {
    UI_PopUp::MakePopUp_ERROR(Texts().SERVER, Texts().CHAMPS_REAL_ERROR_SERVER_DISCONNECTED);
}

void PvP_Champs::OnPlayerLeft() {
    if (!isPvPPlaying) Ui().DismissProgressbar_Champs();
    if (iWiner_Player_ID == kUndecided) PUN_WhoWin(Rooms::Get().PlayerId());
    Rooms::Get().Disconnect();
}

// A dead player can leave the play before the result has come.
bool PvP_Champs::IsInMatch() const { return isPvPPlaying && Play().IsLiveMatch(); }

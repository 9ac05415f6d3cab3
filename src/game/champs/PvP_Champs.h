#pragma once

#include <cstdint>
#include <string>

#include "platform/Rooms.h"
#include "platform/Scene.h"

// A live match against another device. Each game plays its own fighter and replays the other's presses;
// docs/server.md shows the calls in order.
class PvP_Champs : public Component, public Singleton<PvP_Champs>, public RoomListener {
public:
    // Server types.
    static constexpr int kRandomMatches = 1;
    static constexpr int kFriendlyRooms = 2;

    // Who disconnects.
    static constexpr int kByWatchdog = 2;
    static constexpr int kByResult = 3;
    static constexpr int kByRefusedRoom = 4;

    static constexpr int kUndecided = -1;

    void ConnectRealPvP();
    void ConnectRealPvP_Friendly(const std::string& ROOM_NAME);
    void ConnectPvPServer(int SERVER_TYPE);
    void JoinRoom(const std::string& ROOM_NAME);
    void DisconnectPvP(int CALLER_TYPE);
    void EndChampsServer();
    // The menu takes touches again while a slow opponent is still being met. Whoever turns to something else
    // then must not be pulled into that match.
    void AbandonMeeting();

    // What the own fighter does.
    void SendPacket_FirstSandbagPos(int FIRST_SANDBAG_POS);
    void SendPacket_ActionMove(int SANDBAG_POS_NEXT, float PASSION_HP);
    void SendPacket_ActionAttack(int SANDBAG_POS_NEXT, float PASSION_HP);
    void SendPacket_HP(float HP);
    void SendPacket_IamDead();
    void SendPacket_Emoticon();
    void SendEventRaise();

    std::string strRoomName;    // empty in a random match
    bool isConnecting = false;  // from a connect request until the connection's end
    bool isPlayingPvP = false;  // the two games have begun to talk
    bool isPvPPlaying = false;  // they have agreed on the start
    bool isPvPStart = false;    // and wait for it
    bool bMatchConfirmFinished = false;
    int iWiner_Player_ID = kUndecided;
    int iOpponentPlayerID = 0;

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    // How far the talk in this room has come. A call is obeyed only at its own steps.
    enum class Step { kOutside, kAwaitsJoiner, kAwaitsMaster, kAwaitsStart, kAwaitsFirstBag, kReplays };

    struct Receiver;

    void OnConnected() override;
    void OnConnectionFailed() override;
    void OnUserLimitReached() override;
    void OnDisconnected() override;
    void OnJoinedRoom() override;
    void OnRandomJoinFailed() override;
    void OnNamedJoinFailed() override;
    void OnPlayerLeft() override;
    void OnRemoteCall(int sender, const std::string& method, std::span<const RoomValue> arguments) override;
    void OnNetworkEvent(uint8_t /*ACTION_TYPE*/, const std::string& /*CONTENT*/, int /*SENDER_ID*/) override {}

    void Search(const std::string& room_name, const std::string& message);
    void ResetPvPSetting();
    void ResetServerConnectingAndPlay();
    void StepPlayWatchdog();
    void StepConnectionWatchdog();
    void LoseByDisconnect();
    static void ErrorDisconnected();
    bool IsInMatch() const;

    void TellOther(const char* method, std::vector<RoomValue> arguments);
    void SendOwnSettings(const char* method);
    void SendPacket_InitMySetting_01();
    void SendPacket_InitMySetting_02();
    void SendPacket_StartGameThatTime();
    void SendPacket_WinnerCheck(int WINNER_PLAYER_ID);

    void RPC_InitMySetting_01(int PLAYER_ID, const std::string& NICKNAME, int CHARACTER_INDEX, int SANDBAG_INDEX,
                              int HIT_INDEX, int PLACE_INDEX, uint8_t PLACE_UPGRADE);
    void RPC_InitMySetting_02(int PLAYER_ID, const std::string& NICKNAME, int CHARACTER_INDEX, int SANDBAG_INDEX,
                              int HIT_INDEX, int PLACE_INDEX, uint8_t PLACE_UPGRADE);
    void RPC_StartGame(int START_AT_THIS_TIME);
    void RPC_FirstSandbagPos(int OPPONENT_FIRST_SANDBAG_POS);
    void PUN_PvPActionMove(int SANDBAG_POS_NEXT, float PASSION_HP);
    void PUN_PvPActionAttack(int SANDBAG_POS_NEXT, float PASSION_HP);
    void PUN_HP(float HP);
    void PUN_FirstDead(int DEAD_SERVER_TIME);
    void PUN_WhoWin(int WINNER_PLAYER_ID);
    void PUN_SendEmoticon(uint8_t /*EMOTICON_TYPE*/) {}

    void StepStartWait();
    bool TakePress(int bag_slot, float passion);
    void ShowResult(bool won);

    Step step_ = Step::kOutside;
    std::string application_id_;

    // UI time.
    float fServerTimestamp = -1;            // since the start was agreed
    float fGameStartTime = -1;              // from then to the start
    float fDelayServerConnectionStay = 0;   // since the last traffic of a match
    float fDelayServerConnectionWaste = 0;  // since then, or since the connect request
};

#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Rooms.h"
#include "wire/RoomPacket.h"
#include "wire/RoomSocket.h"

class RelayLink;

// The rooms of the project's own relay.
class RelayClient : public Rooms {
public:
    // `find_relay` is asked anew for every connection, and then `runs_relay` whether that relay is this game's own.
    explicit RelayClient(std::function<wire::RoomAddress()> find_relay, std::function<bool()> runs_relay = {});
    ~RelayClient() override;

    void SetListener(RoomListener* listener) override { listener_ = listener; }
    void SetUserId(const std::string& account_id) override;
    void Connect(const std::string& application_id, const std::string& version) override;
    void Disconnect() override;
    bool IsConnected() const override { return connected_; }
    void JoinRandomRoom() override;
    void CreateRoom() override;
    void JoinOrCreateRoom(const std::string& name) override;
    void CloseRoom() override;
    int PlayerId() const override { return player_id_; }
    int MasterId() const override { return master_id_; }
    int32_t Timestamp() const override;
    void RefreshTimestamp() override;
    void Call(Target target, const std::string& method, std::vector<RoomValue> arguments) override;
    void RaiseEvent(uint8_t code, const std::string& content) override;

    // Tells the listener what has happened. Call it between frames.
    void Poll();
    // Waits for the answer to a connect or a join that was not waited for before; for a connect, first for the
    // connections before it to close.
    void AwaitAnswer(std::chrono::milliseconds limit);

private:
    void OpenLink();
    void Send(wire::RoomPacket packet);
    void Ask(wire::RoomPacket packet);
    void ReceiveAll();
    void Deliver(const wire::RoomPacket& packet);
    void DeliverCall(wire::RoomValues values);
    void OnJoined(int32_t player_id, int32_t master_id);
    void OnPlayerLeft(int32_t master_id);

    std::function<wire::RoomAddress()> find_relay_;
    std::function<bool()> runs_relay_;
    RoomListener* listener_ = nullptr;
    std::string account_hash_;
    std::optional<wire::RoomPacket> hello_;  // of a connection that waits for the old ones to close
    std::unique_ptr<RelayLink> link_;
    std::vector<std::unique_ptr<RelayLink>> closing_;
    bool connected_ = false;
    bool awaits_answer_ = false;
    bool owes_failure_ = false;
    bool owes_disconnect_ = false;
    bool has_opponent_ = false;  // in the room, as far as this game has heard
    bool opponent_runs_relay_ = false;
    bool has_stood_still_ = false;  // for long enough, since the room was joined, to have been given up
    uint32_t last_poll_ = wire::Milliseconds();
    int player_id_ = 0;
    int master_id_ = 0;
};

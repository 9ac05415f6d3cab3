#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "platform/Service.h"

using RoomValue = std::variant<uint8_t, int32_t, float, std::string>;

// Hears from the rooms service, between frames.
class RoomListener {
public:
    virtual void OnConnected() = 0;
    virtual void OnConnectionFailed() = 0;
    virtual void OnUserLimitReached() = 0;
    // Once for every Connect, however that ends, and last.
    virtual void OnDisconnected() = 0;

    virtual void OnJoinedRoom() = 0;
    virtual void OnRandomJoinFailed() = 0;
    virtual void OnNamedJoinFailed() = 0;
    // After that player's last call.
    virtual void OnPlayerLeft() = 0;

    // The service vouches for the sender only; the rest is whatever the other game sent.
    virtual void OnRemoteCall(int sender, const std::string& method, std::span<const RoomValue> arguments) = 0;
    virtual void OnNetworkEvent(uint8_t code, const std::string& content, int sender) = 0;

protected:
    ~RoomListener() = default;
};

// Rooms of two players, for live matches. Only games of one application id and version meet.
class Rooms : public Service<Rooms> {
public:
    enum class Target { kOther, kBoth };

    // Null for none.
    virtual void SetListener(RoomListener*) {}

    // The player's account id, for the connections that follow. It is the account's secret: a service must
    // keep it to itself.
    virtual void SetUserId(const std::string& /*account_id*/) {}
    // Does nothing while an earlier connection lasts.
    virtual void Connect(const std::string& /*application_id*/, const std::string& /*version*/) {}
    // What was sent before still goes out; nothing more comes in.
    virtual void Disconnect() {}
    virtual bool IsConnected() const { return false; }

    virtual void JoinRandomRoom() {}
    // One without a name, for random joiners.
    virtual void CreateRoom() {}
    // Random joiners never get into it.
    virtual void JoinOrCreateRoom(const std::string& /*name*/) {}
    virtual void CloseRoom() {}

    // Ids count from 1 and outlast the connection; 0 before the first room.
    virtual int PlayerId() const { return 0; }
    virtual int MasterId() const { return 0; }

    // Milliseconds on a clock that all players share, and that wraps around.
    virtual int32_t Timestamp() const { return 0; }
    virtual void RefreshTimestamp() {}

    // Both players get all calls in one order. A later joiner gets them too.
    virtual void Call(Target, const std::string& /*method*/, std::vector<RoomValue> /*arguments*/) {}
    virtual void RaiseEvent(uint8_t /*code*/, const std::string& /*content*/) {}
};

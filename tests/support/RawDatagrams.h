#pragma once

#include <arpa/inet.h>
#include <enet/protocol.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

#include "wire/RoomSocket.h"

// A bare UDP socket on a loopback address, for what no well-behaved end of a connection would send. It never
// reads what comes back.
class RawDatagrams {
public:
    explicit RawDatagrams(const std::string& host) : socket_(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {
        const sockaddr_in own = Address({host, 0});
        if (socket_ < 0 || bind(socket_, reinterpret_cast<const sockaddr*>(&own), sizeof own) != 0) {
            throw std::runtime_error("cannot send from " + host);
        }
    }
    RawDatagrams(const RawDatagrams&) = delete;
    ~RawDatagrams() { close(socket_); }

    void Send(const wire::RoomAddress& to, std::string_view bytes) const {
        const sockaddr_in address = Address(to);
        sendto(socket_, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    }

    // The first datagram of a connection, which costs the receiver a peer until the handshake ends. Each id
    // is a connection of its own.
    static std::string ConnectRequest(uint32_t connect_id) {
        struct {
            ENetProtocolHeader header;
            ENetProtocolConnect connect;
        } ENET_PACKED request{};
        request.header.peerID = htons(int{ENET_PROTOCOL_MAXIMUM_PEER_ID} | ENET_PROTOCOL_HEADER_FLAG_SENT_TIME);
        request.connect.header = {
            .command = int{ENET_PROTOCOL_COMMAND_CONNECT} | ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE,
            .channelID = 0xFF,
            .reliableSequenceNumber = htons(1)};
        request.connect.mtu = htonl(ENET_PROTOCOL_MINIMUM_MTU);
        request.connect.windowSize = htonl(ENET_PROTOCOL_MINIMUM_WINDOW_SIZE);
        request.connect.channelCount = htonl(1);
        request.connect.connectID = htonl(connect_id);
        std::string bytes(sizeof request, '\0');
        std::memcpy(bytes.data(), &request, sizeof request);
        return bytes;
    }

private:
    static sockaddr_in Address(const wire::RoomAddress& address) {
        sockaddr_in resolved{.sin_family = AF_INET, .sin_port = htons(address.port)};
        if (inet_pton(AF_INET, address.host.c_str(), &resolved.sin_addr) != 1) {
            throw std::runtime_error("not an address: " + address.host);
        }
        return resolved;
    }

    int socket_;
};

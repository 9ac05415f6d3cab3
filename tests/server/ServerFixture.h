#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <nlohmann/json.hpp>

#include "server/HttpServer.h"

namespace server {

using Keys = std::vector<wire::RequestObject::Member>;

inline constexpr char kStartCheck[] = "brakko_start_checker";
inline constexpr char kSave[] = "brakko_cloud_save_v2";
inline constexpr char kLoad[] = "brakko_cloud_load_v2";

// A server on a free loopback port and a clock that stands still, spoken to over HTTP as a game would.
class Server : public testing::Test {
protected:
    struct Player {
        std::string uid;
        std::string session_key;
    };

    struct Response {
        long status = 0;
        std::string body;
    };

    Server();
    ~Server() override;

    // On the same folder, with the options as they are now.
    void Restart();

    Player SignIn(const std::string& uid, const std::string& nickname = "Someone");

    // The last element of the reply.
    nlohmann::json Ask(const Player& player, const std::string& action, const Keys& keys = {});

    wire::RequestObject Signed(const Player& player, const std::string& action, const Keys& keys = {}) const;
    std::string Seal(const std::string& json) const;
    nlohmann::json Send(const std::string& envelope);
    Response Post(const std::string& path, const std::string& body, const char* header = nullptr);
    nlohmann::json Open(const std::string& reply) const;

    // Every row of every table.
    std::string Dump() const;

    std::atomic<int64_t> now_ = 1'893'499'200;
    ServerOptions options_;
    std::optional<HttpServer> server_;
};

}  // namespace server

#include "server/ServerFixture.h"

#include <curl/curl.h>
#include <unistd.h>

#include "support/SignedRequest.h"
#include "wire/Encoding.h"

namespace server {

Server::Server()
    : options_{.data_folder = testing::TempDir() + "brakko-server-" + std::to_string(getpid()),
               .envelope = {"abcdefghijklmnop", "01234567890123456789012345678901"},
               .salt = "salt",
               .action_path = "/action.php",
               .settings = {{"gsv", "3"}, {"cbd", "0.38"}, {"rmc", "3"}},
               .clock = [this] { return now_.load(); }} {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    Restart();
}

Server::~Server() {
    server_.reset();
    std::filesystem::remove_all(options_.data_folder);
    curl_global_cleanup();
}

void Server::Restart() { server_.emplace(options_); }

Server::Player Server::SignIn(const std::string& uid, const std::string& nickname) {
    return {uid, Ask({uid}, kStartCheck, {{"nn", nickname}}).at("lk")};
}

nlohmann::json Server::Ask(const Player& player, const std::string& action, const Keys& keys) {
    return Send(Seal(Signed(player, action, keys).ToJson())).back();
}

wire::RequestObject Server::Signed(const Player& player, const std::string& action, const Keys& keys) const {
    return SignedRequest(player.uid, player.session_key, action, keys, options_.salt);
}

std::string Server::Seal(const std::string& json) const {
    return "abc" + wire::EncipherText(json, options_.envelope).value() + "xyz";
}

nlohmann::json Server::Send(const std::string& envelope) {
    const std::unique_ptr<char, void (*)(void*)> escaped(
        curl_easy_escape(nullptr, envelope.c_str(), static_cast<int>(envelope.size())), curl_free);
    return Open(Post(options_.action_path, std::string("d=") + escaped.get()).body);
}

Server::Response Server::Post(const std::string& path, const std::string& body, const char* header) {
    Response response;
    const auto keep = +[](char* data, size_t, size_t size, std::string* into) {
        into->append(data, size);
        return size;
    };
    curl_slist* headers = header ? curl_slist_append(nullptr, header) : nullptr;
    CURL* curl = curl_easy_init();
    curl_easy_setopt(curl, CURLOPT_URL, (server_->url() + path).c_str());
    curl_easy_setopt(curl, CURLOPT_PROXY, "");
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, keep);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
    curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    curl_easy_cleanup(curl);
    curl_slist_free_all(headers);
    return response;
}

nlohmann::json Server::Open(const std::string& reply) const {
    EXPECT_EQ(reply.substr(0, 4), "D:::");
    const std::string cipher = wire::FromBase64(reply.substr(7, reply.size() - 10)).value();
    return nlohmann::json::parse(wire::DecipherLine(cipher, options_.envelope).value());
}

std::string Server::Dump() const {
    Database database(options_.data_folder / "server.db");
    std::string dump;
    for (const Database::Row& table : database.Run("SELECT name FROM sqlite_schema WHERE type = 'table'")) {
        for (const Database::Row& row : database.Run(("SELECT * FROM " + table.Text(0)).c_str())) {
            for (size_t i = 0; i < row.columns.size(); ++i) {
                const bool is_text = std::holds_alternative<std::string>(row.columns[i]);
                dump += (is_text ? row.Text(i) : testing::PrintToString(row.Real(i))) + '|';
            }
        }
    }
    return dump;
}

}  // namespace server

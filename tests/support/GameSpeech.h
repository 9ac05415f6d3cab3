#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "server/ServerOptions.h"
#include "wire/RequestObject.h"

// The game's side of the server's protocol, spoken with the configured envelope.
class GameSpeech {
public:
    using Keys = std::vector<wire::RequestObject::Member>;

    struct Account {
        std::string uid;
        std::string session_key;  // none before the start check
    };

    explicit GameSpeech(server::ServerOptions options) : options_(std::move(options)) {}

    wire::RequestObject Signed(const Account& account, const std::string& action, const Keys& keys = {}) const;
    std::string Sealed(std::string_view json, const wire::KeyPair& envelope) const;
    std::string Sealed(std::string_view json) const { return Sealed(json, options_.envelope); }
    // The whole HTTP request that carries the envelope.
    std::string Posted(std::string_view envelope) const;
    std::string Posted(const wire::RequestObject& request) const { return Posted(Sealed(request.ToJson())); }
    // The reply's list; throws unless the body is a reply that parses.
    nlohmann::json Opened(std::string_view body) const;

    const server::ServerOptions& options() const { return options_; }

private:
    server::ServerOptions options_;
};

// An HTTP/1.1 post of a form, as bytes.
std::string HttpPost(std::string_view path, std::string_view body, std::string_view extra_headers = "");

std::string FormEscaped(std::string_view text);

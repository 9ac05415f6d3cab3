#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/Http.h"
#include "platform/Json.h"
#include "wire/RequestObject.h"

// Sits between a game and its server, as `Installed<ServerTap> server;` made after the game. It notes every
// action and passes it on, unless it is holding them for the test to answer. Time requests always pass.
class ServerTap : public HttpTransport {
public:
    bool holding = false;
    std::vector<wire::RequestObject> requests;

    // The body in which a server would send this text.
    static std::string Sealed(const std::string& json);
    // That of an accepted reply with these keys.
    static std::string Accepted(Json::Members keys = {});

    void Start(std::shared_ptr<HttpExchange> exchange) override;

    std::vector<std::string> Actions() const;
    bool HoldsOne() const { return !held_.empty(); }
    // Whether every action passed on has been answered, or has failed.
    bool Answered() const;

    // These settle the oldest request held.
    void PassOn();
    void Answer(std::string body, std::string error = {});
    // The server has it, but its reply is lost on the way back: the game sees this error.
    void LoseReply(std::string error);

private:
    std::shared_ptr<HttpExchange> TakeOldest();

    HttpTransport& network_ = HttpTransport::Get();
    std::deque<std::shared_ptr<HttpExchange>> held_;
    std::vector<std::weak_ptr<HttpExchange>> passed_;
    std::vector<std::shared_ptr<HttpExchange>> lost_;  // whose replies nobody waits for
};

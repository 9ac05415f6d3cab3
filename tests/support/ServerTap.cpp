#include "support/ServerTap.h"

#include <algorithm>
#include <stdexcept>

#include "game/online/CS_Crypto.h"
#include "wire/Envelope.h"

namespace {

wire::RequestObject OpenForm(std::string form) {
    for (size_t at = form.find('%'); at != form.npos; at = form.find('%', at + 1)) {
        form.replace(at, 3, 1, static_cast<char>(std::stoi(form.substr(at + 1, 2), nullptr, 16)));
    }
    const std::string envelope = form.substr(form.find('=') + 1);
    return wire::RequestObject::Parse(CS_Crypto().decrypt(wire::Unwrap(envelope).value()).value()).value();
}

}  // namespace

std::string ServerTap::Sealed(const std::string& json) { return "D:::abc" + CS_Crypto().encrypt(json).value() + "xyz"; }

std::string ServerTap::Accepted(Json::Members keys) {
    return Sealed(Json::Array({Json::Object(keys).Add("RESULT", "true")}).ToString());
}

void ServerTap::Start(std::shared_ptr<HttpExchange> exchange) {
    const bool is_action = !exchange->request_body.empty();
    if (is_action) requests.push_back(OpenForm(exchange->request_body));
    if (is_action && holding) {
        held_.push_back(std::move(exchange));
    } else {
        if (is_action) passed_.push_back(exchange);
        network_.Start(std::move(exchange));
    }
}

bool ServerTap::Answered() const {
    return std::ranges::all_of(passed_, [](const std::weak_ptr<HttpExchange>& passed) {
        const auto exchange = passed.lock();
        return !exchange || exchange->done;
    });
}

std::vector<std::string> ServerTap::Actions() const {
    std::vector<std::string> actions;
    for (const wire::RequestObject& request : requests) actions.push_back(request.Text("action"));
    return actions;
}

void ServerTap::PassOn() {
    passed_.push_back(held_.empty() ? nullptr : held_.front());
    network_.Start(TakeOldest());
}

void ServerTap::Answer(std::string body, std::string error) {
    const auto exchange = TakeOldest();
    exchange->body = std::move(body);
    exchange->error = std::move(error);
    exchange->done = true;
}

void ServerTap::LoseReply(std::string error) {
    const auto exchange = TakeOldest();
    lost_.push_back(std::make_shared<HttpExchange>(HttpExchange{exchange->url, exchange->request_body}));
    passed_.push_back(lost_.back());
    network_.Start(lost_.back());
    exchange->error = std::move(error);
    exchange->done = true;
}

std::shared_ptr<HttpExchange> ServerTap::TakeOldest() {
    if (held_.empty()) throw std::logic_error("the game has sent no request");
    auto oldest = std::move(held_.front());
    held_.pop_front();
    return oldest;
}

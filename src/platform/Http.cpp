/*
 * Encodes a form and starts its POST through the transport. The caller gets a request in every
 * case: when the network is unreachable, its exchange is already done and carries the error.
 */
#include "platform/Http.h"

#include <fmt/format.h>

#include "platform/Application.h"
#include "platform/Outward.h"

namespace {

bool IsUnreserved(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
           std::string_view("-_.~").find(c) != std::string_view::npos;
}

std::string Encode(const HttpForm& form) {
    std::string body;
    for (const auto& [key, value] : form) {
        if (!body.empty()) body += '&';
        body += UrlEscape(key) + '=' + UrlEscape(value);
    }
    return body;
}

void FailToConnect(HttpExchange& exchange) {
    exchange.error = kCouldNotConnect;
    exchange.done = true;
}

}  // namespace

// The base transport fails each exchange at once, so nobody waits for an answer that cannot come.
void HttpTransport::Start(std::shared_ptr<HttpExchange> exchange) { FailToConnect(*exchange); }

HttpRequest HttpRequest::Post(std::string url, const HttpForm& form) {
    Outward::Log("http", url);
    HttpRequest request;
    // The request and the transport share the exchange, so it lasts as long as either holds it.
    request.exchange_ = std::make_shared<HttpExchange>(HttpExchange{std::move(url), Encode(form)});
    if (Application::IsNetworkReachable()) {
        HttpTransport::Get().Start(request.exchange_);
    } else {
        FailToConnect(*request.exchange_);
    }
    return request;
}

std::string UrlEscape(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (IsUnreserved(c)) {
            escaped += c;
        } else {
            // Works byte by byte: "é" in UTF-8 becomes "%c3%a9". A space turns into a plus, and a
            // real plus into "%2b".
            escaped += c == ' ' ? "+" : fmt::format("%{:02x}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

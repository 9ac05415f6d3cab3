#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Service.h"

using HttpForm = std::vector<std::pair<std::string, std::string>>;

// One request and, once `done`, its outcome.
struct HttpExchange {
    std::string url;
    std::string request_body;
    bool done = false;
    // Empty on success; else such as "404 Not Found", "couldn't connect to host", "Could not resolve host".
    std::string error;
    std::string body;
};

inline constexpr std::string_view kCouldNotConnect = "couldn't connect to host";

// Carries requests. It completes them between frames, and may drop one that only it still holds.
class HttpTransport : public Service<HttpTransport> {
public:
    virtual void Start(std::shared_ptr<HttpExchange> exchange);
};

// A running request, for a routine to poll: `while (!request.IsDone()) co_await NextFrame();`.
// Copies share the request. One made by default is done, with neither error nor body.
class HttpRequest {
public:
    static HttpRequest Post(std::string url, const HttpForm& form = {});

    bool IsDone() const { return !exchange_ || exchange_->done; }
    std::string Error() const { return exchange_ ? exchange_->error : ""; }
    std::string Body() const { return exchange_ ? exchange_->body : ""; }

private:
    std::shared_ptr<HttpExchange> exchange_;
};

// Form escaping: a blank becomes "+", anything but letters, digits and "-_.~" its "%xx".
std::string UrlEscape(std::string_view text);

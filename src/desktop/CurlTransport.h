#pragma once

#include <chrono>
#include <future>
#include <list>
#include <memory>
#include <string>

#include "platform/Http.h"

// HTTP and HTTPS through libcurl, without ever blocking a frame.
class CurlTransport : public HttpTransport {
public:
    // Longer than the game's own watchdog, so that the watchdog is what the player meets.
    static constexpr std::chrono::seconds kTimeOut{40};
    static constexpr size_t kMaxReplyBytes = 1 << 20;

    CurlTransport();
    ~CurlTransport() override;

    void Start(std::shared_ptr<HttpExchange> exchange) override;

    // Moves the transfers along and completes those that have ended. Call it between frames. The second call, when
    // the first frame is on screen, has libcurl opened in the background: that takes a frame's time, and so no
    // request waits for it.
    void Poll();
    // Polls until every request not waited for before has ended, or until the time is up.
    void AwaitNewRequests(std::chrono::milliseconds limit);

    // A PEM file of authorities to trust beside those of the system (the library's own folder of them).
    std::string trusted_certificates;

private:
    struct Transfer;

    bool polled_ = false;
    std::future<void> opening_;
    void* multi_ = nullptr;
    std::list<Transfer> transfers_;
};

/*
 * Carries the game's requests through one libcurl multi handle, driven by polling from the game's
 * loop. Start wraps an exchange in a Transfer, which joins the multi handle at once but moves on
 * only when Poll runs. Poll lets each ended transfer write its outcome into the shared exchange
 * and then drops it. libcurl's functions are reached through a table filled at run time, so that a
 * machine without the library gets an error in the exchange, not a program that fails to start.
 */
#include "desktop/CurlTransport.h"

#include <curl/curl.h>

#include <algorithm>
#include <map>
#include <optional>

#include "platform/SharedLibrary.h"

namespace {

// libcurl, opened at the first request.
struct Curl {
    decltype(&curl_global_init) global_init;
    decltype(&curl_global_cleanup) global_cleanup;
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_strerror) easy_strerror;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_multi_init) multi_init;
    decltype(&curl_multi_add_handle) multi_add_handle;
    decltype(&curl_multi_remove_handle) multi_remove_handle;
    decltype(&curl_multi_perform) multi_perform;
    decltype(&curl_multi_info_read) multi_info_read;
    decltype(&curl_multi_poll) multi_poll;
    decltype(&curl_multi_cleanup) multi_cleanup;
};

// Null without libcurl.
const Curl* OpenCurl() {
    // The language lets one thread initialise a static while others wait, so a Start that comes
    // during the background opening joins that attempt. A failure is kept as well and not tried
    // again.
    static const std::optional<Curl> curl = []() -> std::optional<Curl> {
        static const SharedLibrary library("libcurl.so.4");
        Curl calls;
        // One missing function makes the whole table null, so callers test the table and never a
        // single pointer.
        const bool found = library.Find(calls.global_init, "curl_global_init") &&
                           library.Find(calls.global_cleanup, "curl_global_cleanup") &&
                           library.Find(calls.easy_init, "curl_easy_init") &&
                           library.Find(calls.easy_setopt, "curl_easy_setopt") &&
                           library.Find(calls.easy_getinfo, "curl_easy_getinfo") &&
                           library.Find(calls.easy_strerror, "curl_easy_strerror") &&
                           library.Find(calls.easy_cleanup, "curl_easy_cleanup") &&
                           library.Find(calls.multi_init, "curl_multi_init") &&
                           library.Find(calls.multi_add_handle, "curl_multi_add_handle") &&
                           library.Find(calls.multi_remove_handle, "curl_multi_remove_handle") &&
                           library.Find(calls.multi_perform, "curl_multi_perform") &&
                           library.Find(calls.multi_info_read, "curl_multi_info_read") &&
                           library.Find(calls.multi_poll, "curl_multi_poll") &&
                           library.Find(calls.multi_cleanup, "curl_multi_cleanup");
        return found ? std::optional(calls) : std::nullopt;
    }();
    return curl ? &*curl : nullptr;
}

const std::map<long, std::string> kStatusTexts = {
    {400, "Bad Request"},
    {401, "Unauthorized"},
    {403, "Forbidden"},
    {404, "Not Found"},
    {408, "Request Timeout"},
    {413, "Payload Too Large"},
    {500, "Internal Server Error"},
    {502, "Bad Gateway"},
    {503, "Service Unavailable"},
    {504, "Gateway Time-out"},
};

// The game picks its popup by these wordings.
std::string Describe(const Curl& curl, CURLcode result, long status) {
    if (result == CURLE_COULDNT_CONNECT) return std::string(kCouldNotConnect);
    // A server that cannot prove who it is might as well be down; the cause goes to the log.
    if (result == CURLE_PEER_FAILED_VERIFICATION || result == CURLE_SSL_CONNECT_ERROR)
        return std::string(kCouldNotConnect) + ": " + curl.easy_strerror(result);
    if (result == CURLE_COULDNT_RESOLVE_HOST) return "Could not resolve host";
    if (result == CURLE_WRITE_ERROR) return "The reply is too large";
    if (result != CURLE_OK) return curl.easy_strerror(result);
    // An empty text means success, as for 204, since 204 / 100 is 2. Redirects are not followed,
    // so 302 becomes "302 Error", while 404 becomes "404 Not Found".
    if (status / 100 == 2) return {};
    const auto known = kStatusTexts.find(status);
    return std::to_string(status) + ' ' + (known == kStatusTexts.end() ? "Error" : known->second);
}

bool IsLoopback(const std::string& url) {
    return url.starts_with("http://127.0.0.1:") || url.starts_with("https://127.0.0.1:");
}

// Returning fewer bytes than came makes libcurl end the transfer with CURLE_WRITE_ERROR, which
// Describe words as a reply too large. With 1,048,000 bytes held, 1,000 more would pass the limit
// of 1,048,576 and are refused.
size_t Collect(char* bytes, size_t, size_t count, void* body_pointer) {
    auto& body = *static_cast<std::string*>(body_pointer);
    if (body.size() + count > CurlTransport::kMaxReplyBytes) return 0;
    body.append(bytes, count);
    return count;
}

}  // namespace

struct CurlTransport::Transfer {
    Transfer(const Curl& curl, CURLM* multi, std::shared_ptr<HttpExchange> request, const std::string& trusted)
        : curl(curl), multi(multi), exchange(std::move(request)) {
        curl.easy_setopt(easy, CURLOPT_URL, exchange->url.c_str());
        curl.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // This makes the request a POST. libcurl keeps the pointer and does not copy the text, so
        // the exchange held here must keep its body unchanged until the transfer ends.
        curl.easy_setopt(easy, CURLOPT_POSTFIELDS, exchange->request_body.c_str());
        curl.easy_setopt(easy, CURLOPT_WRITEFUNCTION, Collect);
        // libcurl holds the address of this member, so a Transfer must not move; the list keeps it
        // in place.
        curl.easy_setopt(easy, CURLOPT_WRITEDATA, &body);
        curl.easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(kTimeOut.count()));
        // Keeps libcurl from using signals for its timeouts, which do not go with several threads.
        curl.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // An idle connection would keep one of the embedded server's threads from ending with the game.
        curl.easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
        if (!trusted.empty()) curl.easy_setopt(easy, CURLOPT_CAINFO, trusted.c_str());
        if (IsLoopback(exchange->url)) curl.easy_setopt(easy, CURLOPT_PROXY, "");
        curl.multi_add_handle(multi, easy);
    }

    Transfer(const Transfer&) = delete;

    ~Transfer() {
        // libcurl wants a handle taken out of the multi handle before it is cleaned up. A transfer
        // still under way is dropped here, its exchange left as it was.
        curl.multi_remove_handle(multi, easy);
        curl.easy_cleanup(easy);
    }

    void Complete(CURLcode result) {
        long status = 0;
        curl.easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        exchange->error = Describe(curl, result, status);
        // The body of a failed reply, such as a 404 page, is not handed on. The done flag is set
        // last, when error and body are final.
        if (exchange->error.empty()) exchange->body = std::move(body);
        exchange->done = true;
    }

    const Curl& curl;
    CURLM* multi;
    // Declared after curl, which its initialiser calls.
    CURL* easy = curl.easy_init();
    std::shared_ptr<HttpExchange> exchange;
    std::string body;
    bool awaited = false;
};

CurlTransport::CurlTransport() = default;

CurlTransport::~CurlTransport() {
    if (opening_.valid()) opening_.wait();
    // No multi handle means that global_init was never called, so there is nothing to undo.
    if (!multi_) return;
    // The transfers take themselves out of the multi handle, so they go before it.
    transfers_.clear();
    OpenCurl()->multi_cleanup(multi_);
    OpenCurl()->global_cleanup();
}

void CurlTransport::Start(std::shared_ptr<HttpExchange> exchange) {
    const Curl* curl = OpenCurl();
    if (!curl) {
        exchange->error = "libcurl is not installed";
        exchange->done = true;
        return;
    }
    if (!multi_) {
        curl->global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl->multi_init();
    }
    transfers_.emplace_back(*curl, multi_, std::move(exchange), trusted_certificates);
}

void CurlTransport::Poll() {
    // The future is only ever waited on, never emptied with get, so it stays valid and the library
    // is opened here once.
    if (!opening_.valid() && std::exchange(polled_, true))
        opening_ = std::async(std::launch::async, [] { OpenCurl(); });
    if (transfers_.empty()) return;
    const Curl& curl = *OpenCurl();
    // libcurl insists on a place for its counts; neither is used.
    int count = 0;
    curl.multi_perform(multi_, &count);
    while (const CURLMsg* message = curl.multi_info_read(multi_, &count)) {
        const auto transfer = std::ranges::find(transfers_, message->easy_handle, &Transfer::easy);
        // The message belongs to libcurl and does not outlast the handle's removal, so its result
        // is read before the erase.
        transfer->Complete(message->data.result);
        transfers_.erase(transfer);
    }
}

void CurlTransport::AwaitNewRequests(std::chrono::milliseconds limit) {
    constexpr int kSliceMs = 20;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    Poll();
    while (!std::ranges::all_of(transfers_, &Transfer::awaited) && std::chrono::steady_clock::now() < deadline) {
        // Sleeps until there is traffic, but at most 20 ms, so the deadline is overrun by about
        // one slice at worst. The loop runs only with transfers in the list, so the multi handle
        // exists.
        OpenCurl()->multi_poll(multi_, nullptr, 0, kSliceMs, nullptr);
        Poll();
    }
    // Those still unfinished are marked too, so a slow request holds up one call and not each
    // later one.
    for (Transfer& transfer : transfers_) transfer.awaited = true;
}

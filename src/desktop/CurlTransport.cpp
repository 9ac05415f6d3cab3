#include "desktop/CurlTransport.h"

#include <curl/curl.h>

#include <algorithm>
#include <map>

namespace {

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
std::string Describe(CURLcode result, long status) {
    if (result == CURLE_COULDNT_CONNECT) return std::string(kCouldNotConnect);
    if (result == CURLE_COULDNT_RESOLVE_HOST) return "Could not resolve host";
    if (result == CURLE_WRITE_ERROR) return "The reply is too large";
    if (result != CURLE_OK) return curl_easy_strerror(result);
    if (status / 100 == 2) return {};
    const auto known = kStatusTexts.find(status);
    return std::to_string(status) + ' ' + (known == kStatusTexts.end() ? "Error" : known->second);
}

bool IsLoopback(const std::string& url) {
    return url.starts_with("http://127.0.0.1:") || url.starts_with("https://127.0.0.1:");
}

size_t Collect(char* bytes, size_t, size_t count, void* body_pointer) {
    auto& body = *static_cast<std::string*>(body_pointer);
    if (body.size() + count > CurlTransport::kMaxReplyBytes) return 0;
    body.append(bytes, count);
    return count;
}

}  // namespace

struct CurlTransport::Transfer {
    Transfer(CURLM* multi, std::shared_ptr<HttpExchange> request, const std::string& trusted)
        : multi(multi), exchange(std::move(request)) {
        curl_easy_setopt(easy, CURLOPT_URL, exchange->url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, exchange->request_body.c_str());
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Collect);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(kTimeOut.count()));
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // An idle connection would keep one of the embedded server's threads from ending with the game.
        curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
        if (!trusted.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, trusted.c_str());
        if (IsLoopback(exchange->url)) curl_easy_setopt(easy, CURLOPT_PROXY, "");
        curl_multi_add_handle(multi, easy);
    }

    Transfer(const Transfer&) = delete;

    ~Transfer() {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
    }

    void Complete(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        exchange->error = Describe(result, status);
        if (exchange->error.empty()) exchange->body = std::move(body);
        exchange->done = true;
    }

    CURLM* multi;
    CURL* easy = curl_easy_init();
    std::shared_ptr<HttpExchange> exchange;
    std::string body;
    bool awaited = false;
};

CurlTransport::CurlTransport() = default;

CurlTransport::~CurlTransport() {
    if (!multi_) return;
    transfers_.clear();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

void CurlTransport::Start(std::shared_ptr<HttpExchange> exchange) {
    if (!multi_) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
    }
    transfers_.emplace_back(multi_, std::move(exchange), trusted_certificates);
}

void CurlTransport::Poll() {
    if (transfers_.empty()) return;
    int count = 0;
    curl_multi_perform(multi_, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
        const auto transfer = std::ranges::find(transfers_, message->easy_handle, &Transfer::easy);
        transfer->Complete(message->data.result);
        transfers_.erase(transfer);
    }
}

void CurlTransport::AwaitNewRequests(std::chrono::milliseconds limit) {
    constexpr int kSliceMs = 20;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    Poll();
    while (!std::ranges::all_of(transfers_, &Transfer::awaited) && std::chrono::steady_clock::now() < deadline) {
        curl_multi_poll(multi_, nullptr, 0, kSliceMs, nullptr);
        Poll();
    }
    for (Transfer& transfer : transfers_) transfer.awaited = true;
}

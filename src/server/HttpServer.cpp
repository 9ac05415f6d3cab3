#include "server/HttpServer.h"

#include <fmt/format.h>
#include <httplib.h>

#include "wire/Envelope.h"

namespace server {
namespace {

// The largest request, a cloud save, is about a quarter of this.
constexpr size_t kMaxRequestBytes = 16 * 1024;
constexpr size_t kWorkers = 4;
constexpr int kBadRequest = 400;
constexpr int kPayloadTooLarge = 413;

// Routes are regular expressions.
std::string Literally(const std::string& path) {
    return std::regex_replace(path, std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)");
}

// Reads the body itself, since the library's own limit does not hold for one sent in chunks.
httplib::Server::HandlerWithContentReader FormHandler(std::function<std::string(const httplib::Params&)> answer) {
    return [answer](const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& read) {
        std::string body;
        const auto keep = [&body](const char* data, size_t size) {
            return body.append(data, size).size() <= kMaxRequestBytes;
        };
        if (request.is_multipart_form_data() || !read(keep)) {
            response.status = body.size() > kMaxRequestBytes ? kPayloadTooLarge : kBadRequest;
            return;
        }
        httplib::Params form;
        httplib::detail::parse_query_text(body, form);
        response.set_content(answer(form), "text/plain");
    };
}

}  // namespace

HttpServer::HttpServer(ServerOptions options, const std::string& host, int port)
    : game_server_(std::move(options)), http_(std::make_unique<httplib::Server>()) {
    http_->new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    // An idle connection would hold a worker, and hold up the shutdown.
    http_->set_keep_alive_max_count(1);
    http_->set_tcp_nodelay(true);
    AddRoutes();
    url_ = fmt::format("http://{}:{}", host, Bind(host, port));

    listener_ = std::jthread([this] { http_->listen_after_bind(); });
    // Stopping does nothing before the listener runs.
    while (!http_->is_running()) std::this_thread::yield();
}

HttpServer::~HttpServer() { http_->stop(); }

void HttpServer::AddRoutes() {
    http_->Post(Literally(game_server_.options().action_path), FormHandler([this](const httplib::Params& form) {
                    const auto field = form.find(wire::kRequestField);
                    return game_server_.Answer(field == form.end() ? "" : field->second);
                }));
    http_->Post(Literally(std::string("/") + wire::kServerTimeScript),
                FormHandler([this](const httplib::Params&) { return game_server_.TimeText(); }));
}

int HttpServer::Bind(const std::string& host, int port) {
    // The library's default would let a second server share the port unnoticed.
    http_->set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    const int bound = port == kAnyFreePort              ? http_->bind_to_any_port(host)
                      : http_->bind_to_port(host, port) ? port
                                                        : -1;
    if (bound < 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", host, port));
    return bound;
}

}  // namespace server

#include "server/HttpServer.h"

#include <fmt/format.h>
#include <httplib.h>

#include "wire/Envelope.h"

namespace server {
namespace {

using namespace std::chrono_literals;

// The largest request, a cloud save, is about a quarter of this.
constexpr size_t kMaxRequestBytes = 16 * 1024;
// A game's request line and headers take a few hundred bytes.
constexpr size_t kMaxHeadBytes = 8 * 1024;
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

// The library's routing, for connections that we take and bound ourselves.
class HttpRoutes : public httplib::Server {
public:
    explicit HttpRoutes(GameServer& game_server) {
        Post(Literally(game_server.options().action_path), FormHandler([&game_server](const httplib::Params& form) {
                 const auto field = form.find(wire::kRequestField);
                 return game_server.Answer(field == form.end() ? "" : field->second);
             }));
        Post(Literally(std::string("/") + wire::kServerTimeScript),
             FormHandler([&game_server](const httplib::Params&) { return game_server.TimeText(); }));
    }

    void Serve(httplib::Stream& stream) {
        bool closed = false;
        process_request(stream, /*close_connection=*/true, closed, nullptr);
    }
};

const Connections::Bounds HttpServer::kBounds = {
    // A game's request takes well under a second, even on a poor line.
    .reading = 10s,
    .writing = 10s,
    // With room for the read that finds a body too large.
    .most_bytes = kMaxHeadBytes + 2 * kMaxRequestBytes,
    // A game makes one request at a time, and a few games may share an address.
    .per_address = 16,
    .in_all = 128,
};

HttpServer::HttpServer(ServerOptions options, const std::string& host, int port, const Connections::Bounds& bounds)
    : game_server_(std::move(options)),
      routes_(std::make_unique<HttpRoutes>(game_server_)),
      connections_(host, port, bounds, [this](httplib::Stream& stream) { routes_->Serve(stream); }),
      url_(fmt::format("http://{}:{}", host, connections_.port())) {}

HttpServer::~HttpServer() = default;

}  // namespace server

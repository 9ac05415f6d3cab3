#include "server/HttpServer.h"

#include <fmt/format.h>
#include <httplib.h>

#include "wire/Envelope.h"

namespace server {
namespace {

using namespace std::chrono_literals;

constexpr int kOk = 200;
constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;

// A numeric IPv6 address is written in brackets.
std::string UrlOf(const std::string& host, int port) {
    return host.find(':') == host.npos ? fmt::format("http://{}:{}", host, port)
                                       : fmt::format("http://[{}]:{}", host, port);
}

}  // namespace

const Connections::Bounds HttpServer::kBounds = {
    // A game's request takes well under a second, even on a poor line.
    .reading = 10s,
    .writing = 10s,
    // A game's request line and headers take a few hundred bytes.
    .most_head_bytes = 8 * 1024,
    // The largest request, a cloud save, is about a quarter of this.
    .most_body_bytes = 16 * 1024,
    // A game makes one request at a time, and a few games may share an address.
    .per_address = 16,
    // An idle connection costs a descriptor and a few KiB.
    .in_all = 8192,
    // The database takes one request at a time; the rest of the work is the envelope's.
    .workers = 32,
};

HttpServer::HttpServer(ServerOptions options, const std::string& host, int port, const Connections::Bounds& bounds)
    : game_server_(std::move(options)),
      connections_(host, port, bounds, game_server_.options().trusted_proxies,
                   [this](const Connections::Request& request) { return Route(request); }),
      url_(UrlOf(host, connections_.port())) {}

HttpServer::~HttpServer() = default;

Connections::Reply HttpServer::Route(const Connections::Request& request) {
    const std::string time_path = std::string("/") + wire::kServerTimeScript;
    const bool action = request.path == game_server_.options().action_path;
    if (request.method != "POST" || (!action && request.path != time_path)) return {kNotFound, ""};
    if (request.content_type.starts_with("multipart/form-data")) return {kBadRequest, ""};
    if (!action) return {kOk, game_server_.TimeText()};
    httplib::Params form;
    httplib::detail::parse_query_text(std::string(request.body), form);
    const auto field = form.find(wire::kRequestField);
    return {kOk, game_server_.Answer(field == form.end() ? "" : field->second)};
}

}  // namespace server

/*
 * Speaks to the server as the game does. A request goes from Signed through Sealed, which
 * enciphers and wraps its JSON, to Posted, which escapes it into a form field of an HTTP request.
 * Opened takes the reverse path for a reply.
 */
#include "support/GameSpeech.h"

#include <fmt/format.h>

#include <random>

#include "support/SignedRequest.h"
#include "wire/Cipher.h"
#include "wire/Encoding.h"
#include "wire/Envelope.h"

wire::RequestObject GameSpeech::Signed(const Account& account, const std::string& action, const Keys& keys) const {
    return SignedRequest(account.uid, account.session_key, action, keys, options_.salt);
}

std::string GameSpeech::Sealed(std::string_view json, const wire::KeyPair& envelope) const {
    // Seeded with the length, so sealing the same text again draws the same numbers.
    std::minstd_rand random(static_cast<uint32_t>(json.size()));
    const auto draw = [&random](int count) { return static_cast<int>(random() % count); };
    return wire::Wrap(wire::EncipherText(json, envelope).value(), draw);
}

std::string GameSpeech::Posted(std::string_view envelope) const {
    return HttpPost(options_.action_path, std::string(wire::kRequestField) + "=" + FormEscaped(envelope));
}

nlohmann::json GameSpeech::Opened(std::string_view body) const {
    const size_t marker = body.find(wire::kReplyMarker);
    if (marker == body.npos) throw std::runtime_error(fmt::format("not a reply: {}", body));
    const auto cipher_text = wire::Unwrap(body.substr(marker + wire::kReplyMarker.size()));
    // A step that fails hands an empty optional on to the next, so one check at the end covers
    // unwrapping, Base64 and deciphering.
    const auto cipher = cipher_text ? wire::FromBase64(*cipher_text) : std::nullopt;
    const auto json = cipher ? wire::DecipherLine(*cipher, options_.envelope) : std::nullopt;
    if (!json) throw std::runtime_error(fmt::format("a reply in another envelope: {}", body));
    return nlohmann::json::parse(*json);
}

std::string HttpPost(std::string_view path, std::string_view body, std::string_view extra_headers) {
    // Each extra header must bring its own line end, because the blank line that closes the
    // headers follows directly.
    return fmt::format(
        "POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
        "Content-Length: {}\r\nConnection: close\r\n{}\r\n{}",
        path, body.size(), extra_headers, body);
}

std::string FormEscaped(std::string_view text) {
    std::string escaped;
    // Unsigned, because isalnum is undefined for negative values. A '+' becomes "%2B", as a form
    // would read it as a space.
    for (const unsigned char c : text) {
        escaped += std::isalnum(c) ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return escaped;
}

/*
 * Puts three characters drawn from the cipher text on each side of it, and cuts them off again by
 * position alone.
 */
#include "wire/Envelope.h"

namespace wire {
namespace {

constexpr size_t kStrays = 3;

}  // namespace

std::string Wrap(std::string_view cipher_text, const std::function<int(int)>& draw) {
    // The draw below needs a range of at least one.
    if (cipher_text.size() < 2) return {};
    std::string envelope;
    while (envelope.size() < 2 * kStrays) envelope += cipher_text[draw(static_cast<int>(cipher_text.size()) - 1)];
    return envelope.insert(kStrays, cipher_text);
}

std::optional<std::string_view> Unwrap(std::string_view envelope) {
    if (envelope.size() < 2 * kStrays) return std::nullopt;
    return envelope.substr(kStrays, envelope.size() - 2 * kStrays);
}

}  // namespace wire

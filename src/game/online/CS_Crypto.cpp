/*
 * Encrypts and decrypts strings by handing them to the wire functions together with a key and IV.
 * The member forms take the object's own pair or the configured one, and the static forms take the
 * pair from the caller. Decryption goes through Decode, which undoes the Base64, and then
 * DecryptRJ256.
 */
#include "game/online/CS_Crypto.h"

#include "platform/Config.h"
#include "wire/Cipher.h"
#include "wire/Encoding.h"

std::optional<std::string> CS_Crypto::encrypt(std::optional<std::string_view> MESSAGE) const {
    const CS_Crypto pair = OrDefault();
    return encrypt(MESSAGE, pair.KEY, pair.IV);
}

std::optional<std::string> CS_Crypto::encrypt(std::optional<std::string_view> MESSAGE, const std::string& IMSI_KEY,
                                              const std::string& IMSI_IV) {
    // A missing message is encrypted as this text, so it does not count as a failure.
    return EncryptString(MESSAGE.value_or("Message is null"), IMSI_KEY, IMSI_IV);
}

std::optional<std::string> CS_Crypto::EncryptString(std::string_view message, const std::string& KeyString,
                                                    const std::string& IVString) {
    return wire::EncipherText(message, {KeyString, IVString});
}

std::optional<std::string> CS_Crypto::decrypt(std::string_view MESSAGE) const {
    const CS_Crypto pair = OrDefault();
    return decrypt(MESSAGE, pair.KEY, pair.IV);
}

std::optional<std::string> CS_Crypto::decrypt(std::string_view MESSAGE, const std::string& IMSI_KEY,
                                              const std::string& IMSI_IV) {
    // An empty message returns early and is no failure, unlike text that is not Base64.
    if (MESSAGE.empty()) return "";
    const auto cipher = Decode(MESSAGE);
    return cipher ? DecryptRJ256(*cipher, IMSI_KEY, IMSI_IV) : std::nullopt;
}

std::optional<std::string> CS_Crypto::Decode(std::string_view str) { return wire::FromBase64(str); }

std::optional<std::string> CS_Crypto::DecryptRJ256(std::string_view cypher, const std::string& KeyString,
                                                   const std::string& IVString) {
    return wire::DecipherLine(cypher, {KeyString, IVString});
}

CS_Crypto CS_Crypto::OrDefault() const {
    // The configured pair is used only if both parts are empty; an object with just one part set
    // keeps its own pair.
    if (!KEY.empty() || !IV.empty()) return *this;
    return {Config::Text("server.key"), Config::Text("server.iv")};
}

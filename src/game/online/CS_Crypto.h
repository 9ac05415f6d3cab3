#pragma once

#include <optional>
#include <string>
#include <string_view>

// The string cipher of the server traffic. Every operation gives nothing where it fails.
class CS_Crypto {
public:
    // Uses the default key pair of the configuration.
    CS_Crypto() = default;
    CS_Crypto(std::string key, std::string iv) : KEY(std::move(key)), IV(std::move(iv)) {}

    std::optional<std::string> encrypt(std::optional<std::string_view> MESSAGE) const;
    static std::optional<std::string> encrypt(std::optional<std::string_view> MESSAGE, const std::string& IMSI_KEY,
                                              const std::string& IMSI_IV);
    static std::optional<std::string> EncryptString(std::string_view message, const std::string& KeyString,
                                                    const std::string& IVString);

    // The first line of the plain text.
    std::optional<std::string> decrypt(std::string_view MESSAGE) const;
    static std::optional<std::string> decrypt(std::string_view MESSAGE, const std::string& IMSI_KEY,
                                              const std::string& IMSI_IV);
    static std::optional<std::string> Decode(std::string_view str);
    static std::optional<std::string> DecryptRJ256(std::string_view cypher, const std::string& KeyString,
                                                   const std::string& IVString);

private:
    CS_Crypto OrDefault() const;

    std::string KEY;
    std::string IV;
};

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "wire/Cipher.h"
#include "wire/Encoding.h"
#include "wire/Envelope.h"
#include "wire/RequestObject.h"

namespace wire {
namespace {

using namespace std::string_literals;

const KeyPair kPair{"abcdefghijklmnop", "01234567890123456789012345678901"};

std::optional<std::string> Decipher(const std::string& text) { return DecipherLine(FromBase64(text).value(), kPair); }

TEST(Cipher, AgreesWithVectorsOfAnIndependentLibrary) {
    const std::pair<std::string, std::string> vectors[] = {
        {"", ""},
        {"hi", "NsYPwklIxHOmmECmg/sC6iXx4/L3Ms30TlWRvQ26na4="},
        {"0123456789abcdef0123456789abcdef", "n+Lg460D8iXhTAG+iOHMBH8Tin7cZNGFQnX9tyQinnY="},
        {"0123456789abcdef0123456789abcdef!",
         "n+Lg460D8iXhTAG+iOHMBH8Tin7cZNGFQnX9tyQinnYx38oPjaBiKqUeipHE1uc2hLUOJ0Hjge4YftLV+VqbBA=="},
    };
    for (const auto& [plain, cipher] : vectors) {
        EXPECT_EQ(EncipherText(plain, kPair), cipher);
        EXPECT_EQ(Decipher(cipher), plain);
    }
}

TEST(Cipher, DeciphersTheFirstLineWithoutNuls) {
    for (const std::string& plain : {"권투\nmore"s, "권투\r\nmore"s, "\0권\0투"s}) {
        EXPECT_EQ(Decipher(*EncipherText(plain, kPair)), "권투");
    }
}

TEST(Cipher, RejectsBrokenBlocksAndKeys) {
    EXPECT_EQ(DecipherLine(std::string(33, 'x'), kPair), std::nullopt);
    EXPECT_EQ(EncipherText("hi", {"short", kPair.iv}), std::nullopt);
    EXPECT_EQ(DecipherLine(std::string(32, 'x'), {kPair.key, "short"}), std::nullopt);
}

TEST(Base64, AcceptsOnlyWellFormedText) {
    EXPECT_EQ(FromBase64("aG k=\r\n"), "hi");
    for (const char* text : {"aGk", "aG=k", "a===", "====", "aGk*", "aA==aGk="}) {
        EXPECT_EQ(FromBase64(text), std::nullopt) << text;
    }
}

TEST(RequestObject, KeepsAReplacedKeyInItsPlaceInTextAndChecksum) {
    RequestObject request;
    request.Add("uid", "old");
    request.Add("n", -7);
    request.Add("uid", "a");
    EXPECT_EQ(request.ToJson(), R"({"uid":"a", "n":"-7"})");
    EXPECT_EQ(request.Checksum("salt"), Md5Hex("a-7salt"));
    EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

std::string EveryControlCharacter() {
    std::string text;
    for (char c = 0; c < ' '; ++c) text += c;
    return text;
}

TEST(RequestObject, WritesTextsAsTheJsonLibraryDoesAndReadsThemBackAlike) {
    using Tree = nlohmann::ordered_json;
    for (const std::string& text : {EveryControlCharacter(), "\"권\\/\b\t\n\f\r"s, "\x7f\u2028🥊"s, "cut\xff\xc3"s}) {
        RequestObject request;
        request.Add("nn", text);
        request.Add("n", 1);
        const std::string library =
            Tree{{"nn", request.Text("nn")}}.dump(-1, ' ', false, Tree::error_handler_t::replace);
        EXPECT_EQ(request.ToJson(), library.substr(0, library.size() - 1) + R"(, "n":"1"})") << text;
        // A server checks the sum over the texts that it reads.
        EXPECT_EQ(RequestObject::Parse(request.ToJson()).value().Members(), request.Members()) << text;
    }
}

TEST(RequestObject, ParsesOnlyFlatObjectsOfTexts) {
    const std::string deep = R"({"a":)" + std::string(100'000, '[') + std::string(100'000, ']') + R"(, "b":"c"})";
    const std::string raw_between = "{\"a\":\"b\",\x01\"c\":\"d\"}";
    for (const std::string& json :
         {""s, "[]"s, R"({"a":1})"s, R"({"a":{"b":"c"}})"s, R"({"a":"b")"s, deep, raw_between}) {
        EXPECT_FALSE(RequestObject::Parse(json)) << json.substr(0, 20);
    }
}

TEST(Envelope, DrawsItsStraysFromAllButTheLastCharacter) {
    int drawn = 0;
    const std::string envelope = Wrap("ABCD=", [&drawn](int count) { return drawn++ % count; });
    EXPECT_EQ(envelope, "ABCABCD=DAB");
    EXPECT_EQ(Unwrap(envelope), "ABCD=");
    EXPECT_EQ(Unwrap("12345"), std::nullopt);
}

}  // namespace
}  // namespace wire

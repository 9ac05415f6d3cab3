#include "soak/Hostility.h"

#include <fmt/format.h>

#include "server/Action.h"
#include "support/Mutated.h"
#include "support/RawDatagrams.h"
#include "wire/Encoding.h"
#include "wire/Envelope.h"

namespace {

constexpr char kSave[] = "brakko_cloud_save_v2";
constexpr char kRankingPut[] = "brakko_ranking_put_v4";

// Beyond the server's bound of 16 KiB.
constexpr size_t kLargeBody = 40 * 1024;

}  // namespace

GameSpeech::Keys FullRecord(const std::string& value) {
    GameSpeech::Keys record;
    for (const std::string_view key : server::CloudRecordKeys()) record.emplace_back(std::string(key), value);
    return record;
}

std::string Hostility::NextRequest() {
    using Kind = std::string (Hostility::*)();
    // Those listed twice come twice as often.
    static constexpr Kind kKinds[] = {&Hostility::MangledHttp, &Hostility::MangledHttp,       &Hostility::Oversized,
                                      &Hostility::BadEnvelope, &Hostility::BadEnvelope,       &Hostility::Forged,
                                      &Hostility::Forged,      &Hostility::ControlCharacters, &Hostility::Replayed,
                                      &Hostility::OddHttp};
    return (this->*kKinds[Draw(std::size(kKinds))])();
}

// Refused in its HTTP, or read with a length that it does not have.
std::string Hostility::MangledHttp() {
    std::string request = Valid(kRankingPut, {{"t", "1"}, {"s", "5"}});
    for (int rounds = 1 + Draw(3); rounds > 0; --rounds) request = Mutated(request, random_);
    return request;
}

std::string Hostility::Oversized() {
    const std::string body = "d=" + std::string(kLargeBody, 'A');
    const std::string path = speech_.options().action_path;
    switch (Draw(4)) {
        case 0: return HttpPost(path, body);
        case 1: return HttpPost(path, "d=A", fmt::format("X-Long: {}\r\n", std::string(kLargeBody, 'x')));
        case 2: {
            std::string headers;
            for (int i = 0; i < 2000; ++i) headers += fmt::format("X-{}: {}\r\n", i, i);
            return HttpPost(path, "d=A", headers);
        }
        default: {
            // Sent in chunks, which no declared length bounds.
            std::string chunked = fmt::format(
                "POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n"
                "Content-Type: application/x-www-form-urlencoded\r\nConnection: close\r\n\r\nd=\r\n",
                path);
            for (size_t sent = 0; sent < kLargeBody; sent += 4096)
                chunked += fmt::format("1000\r\n{}\r\n", std::string(4096, 'B'));
            return chunked + "0\r\n\r\n";
        }
    }
}

std::string Hostility::BadEnvelope() {
    const std::string json = speech_.Signed(targets_.attacker, kRankingPut, {{"t", "2"}, {"s", "9"}}).ToJson();
    switch (Draw(5)) {
        case 0: return speech_.Posted(speech_.Sealed(json, {"ponmlkjihgfedcba", std::string(32, 'v')}));
        case 1: return speech_.Posted(Mutated(speech_.Sealed(json), random_));
        case 2: return speech_.Posted("abc" + wire::ToBase64(RandomBytes(300)) + "xyz");
        case 3: return speech_.Posted(RandomBytes(200));
        default: return speech_.Posted(speech_.Sealed(Mutated(json, random_)));
    }
}

// Signed, but for an account that is not the sender's, or with a checksum or an action of its own making.
std::string Hostility::Forged() {
    const GameSpeech::Account posing = {targets_.bystander_uid, targets_.attacker.session_key};
    switch (Draw(5)) {
        case 0: return speech_.Posted(speech_.Signed(posing, kSave, FullRecord("0")));
        case 1: return speech_.Posted(speech_.Signed(posing, kRankingPut, {{"t", "1"}, {"s", "1"}}));
        case 2: return speech_.Posted(speech_.Signed(posing, "brakko_champs_match_confirm", {{"dp", "1"}}));
        case 3: {
            wire::RequestObject request = speech_.Signed(targets_.attacker, kRankingPut, {{"t", "3"}, {"s", "99"}});
            request.Add(wire::RequestObject::kChecksumKey, RandomBytes(32));
            return speech_.Posted(request);
        }
        default: return Valid(fmt::format("brakko_{}", Draw(1000)));
    }
}

// In the attacker's own name, look and record, written as a game writes them and raw.
std::string Hostility::ControlCharacters() {
    switch (Draw(4)) {
        case 0: return Valid("brakko_start_checker", {{"nn", ControlText()}});
        case 1: {
            GameSpeech::Keys record = FullRecord("1");
            record.emplace_back("c2", ControlText());  // in place of the number
            return Valid(kSave, record);
        }
        case 2: return Valid(kRankingPut, {{"t", "1"}, {"s", "999999"}, {"nn", ControlText()}});
        default: {
            const std::string json = speech_.Signed(targets_.attacker, "brakko_start_checker").ToJson();
            const std::string raw = R"({"nn":")" + ControlText() + "\"," + json.substr(1);
            return speech_.Posted(speech_.Sealed(raw));
        }
    }
}

std::string Hostility::OddHttp() {
    const std::string& path = speech_.options().action_path;
    const std::string form =
        "d=" + FormEscaped(speech_.Sealed(speech_.Signed(targets_.attacker, "ios_brakko_login_check").ToJson()));
    switch (Draw(6)) {
        case 0: return fmt::format("GET {}?{} HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n", path, form);
        case 1: return HttpPost("/../../etc/passwd", form);
        case 2: return HttpPost(path, form + "&" + form + "&d=");
        case 3:
            return HttpPost(path, "--b\r\nContent-Disposition: form-data; name=\"d\"\r\n\r\nx\r\n--b--\r\n",
                            "Content-Type: multipart/form-data; boundary=b\r\n");
        case 4: return HttpPost(path, form, "Expect: 100-continue\r\nContent-Length: 3\r\n");
        default: return fmt::format("POST {} HTTP/1.0\r\n\r\n{}", path, form);
    }
}

std::string Hostility::NextDatagram() {
    switch (Draw(5)) {
        case 0: return RawDatagrams::ConnectRequest(random_());
        case 1: return Mutated(RawDatagrams::ConnectRequest(random_()), random_);
        case 2: return RandomBytes(4200);
        default: {
            // Addressed to a peer that may exist, with its session and commands guessed.
            std::string datagram = RawDatagrams::ConnectRequest(random_());
            datagram[0] = static_cast<char>(Draw(256)), datagram[1] = static_cast<char>(Draw(16));
            datagram[4] = static_cast<char>(Draw(16));
            return datagram.substr(0, 4 + Draw(static_cast<int>(datagram.size()) - 3)) + RandomBytes(64);
        }
    }
}

std::string Hostility::Valid(const std::string& action, const GameSpeech::Keys& keys) const {
    return speech_.Posted(speech_.Signed(targets_.attacker, action, keys));
}

std::string Hostility::RandomBytes(size_t most) {
    std::string bytes(Draw(static_cast<int>(most) + 1), '\0');
    for (char& byte : bytes) byte = static_cast<char>(random_());
    return bytes;
}

// Every control character has its turn, among ordinary letters.
std::string Hostility::ControlText() {
    std::string text = "Foe";
    for (int i = 0; i < 4; ++i) text += static_cast<char>(Draw(32));
    return text + "\x7f" + "\"\\";
}

/*
 * Builds outgoing requests and records what the server has learned from them. MakeSendingJsonClass
 * fills in the common fields, the caller may add its own, and MakeHttpPost then adds the checksum
 * and encrypts the whole. After a successful exchange, EndServerConnectionSuccess must get the
 * same request, because it marks the looks and nickname found there as seen. Later requests leave
 * those out until they change.
 */
#include "game/data/DB_PlayerGameData.h"
#include "game/online/CloudRecord.h"
#include "game/online/KeloHttpPost.h"
#include "game/online/KeloServerAction.h"
#include "game/online/OS_Support.h"
#include "game/texts/TD.h"
#include "platform/Application.h"
#include "platform/Config.h"
#include "platform/Format.h"
#include "platform/Prefs.h"
#include "platform/Random.h"
#include "wire/Encoding.h"
#include "wire/Envelope.h"

namespace {

using Profile = DB_PlayerGameData;

constexpr char kLastGameVersionKey[] = "BEFORE_GAME_VERSION_FOR_SETTING_VERION";
constexpr char kSeenNicknameKey[] = "BEFORE_NICKNAME";

// A look is sent only while it differs from what the server has seen.
struct Look {
    // Used twice: to add the value to a request and to find it there again after success.
    const char* key;
    const char* seen_key;
    int Profile::*value;
};

constexpr Look kLooks[] = {
    {"ci", "BEFORE_CHARACTER_INDEX", &Profile::CURRENT_CHARACTER_INDEX},
    {"si", "BEFORE_SANDBAG_INDEX", &Profile::CURRENT_SANDBAG_INDEX},
    {"hi", "BEFORE_HIT_INDEX", &Profile::CURRENT_HIT_INDEX},
    {"pi", "BEFORE_PLACE_INDEX", &Profile::CURRENT_PLACE_INDEX},
    {"pu", "BEFORE_PLACE_UPGRADE", &Profile::CURRENT_PLACE_UPGRADE},
};

// Another version of the game starts again from 0, so that it stores the next settings block.
int SettingsVersion() {
    const std::string& game_version = OS_Support::GetGameVersion();
    if (Prefs::GetString(kLastGameVersionKey, "1.1.1") != game_version) {
        // InitGameSettingVersion stores any block whose version is at least 1 and differs from the
        // stored one, so 0 makes it accept whatever number the server sends next.
        Prefs::SetInt(KeloServerAction::kSettingsVersionKey, 0);
    }
    // Without this write the version would differ on every request and the settings number would
    // be reset each time.
    Prefs::SetString(kLastGameVersionKey, game_version);
    return Prefs::GetInt(KeloServerAction::kSettingsVersionKey);
}

const char* PlatformName() {
    switch (Application::Platform()) {
        case PlatformKind::kAndroid: return "ANDROID";
        case PlatformKind::kIPhone: return "iOS";
        default: return "ETC";
    }
}

void AddChangedLooks(wire::RequestObject& request) {
    if (OS_Support::GPGS_NICKNAME != Profile::GetPrefString(kSeenNicknameKey, "")) {
        request.Add("nn", OS_Support::GPGS_NICKNAME);
    }
    // The start check usually goes out before the profile has loaded its looks.
    if (!Profile::isInited) return;
    for (const Look& look : kLooks) {
        const int value = Profile::Ins()->*look.value;
        // A negative value is never sent, and -1 also stands for a look the server has not seen.
        // If the seen character is 4, a current 4 is left out and a 6 is sent.
        if (value >= 0 && value != Profile::GetPrefInt(look.seen_key, -1)) request.Add(look.key, value);
    }
}

}  // namespace

std::string KeloServerAction::GetURL_SERVER() {
    return Config::Text(OS_Support::server_type == OS_Support::SERVER_TYPE::DEV ? "server.dev_url" : "server.url");
}

std::string KeloServerAction::getURL_SERVER_ACTION() { return Config::Text("server.action_path"); }

wire::RequestObject KeloServerAction::MakeSendingJsonClass(const std::string& ACTION) {
    wire::RequestObject request;
    // This call comes before "paid" is added because the first GetGameVersion also sets
    // PAID_OR_FREE.
    request.Add("cv", OS_Support::GetGameVersion());
    if (!LK.empty()) request.Add("lk", LK);
    request.Add("uid", OS_Support::GPGS_ID);
    request.Add("gsv", SettingsVersion());
    request.Add("os", PlatformName());
    // The flag becomes 1 only in EndServerConnectionSuccess, so every request made before the
    // first success carries these two fields.
    if (Profile::Ins()->SERVER_REGISTERED() != 1) {
        request.Add("firstLogin", 1);
        request.Add("lt", TD::LanguageName(TD::GetLanguageType()));
    }
    request.Add("paid", OS_Support::PAID_OR_FREE);
    AddChangedLooks(request);
    request.Add("action", ACTION);
    request.Add("sum", getRandomKey());
    return request;
}

void KeloServerAction::EndServerConnectionSuccess(const wire::RequestObject& request) {
    Profile& profile = *Profile::Ins();
    if (profile.SERVER_REGISTERED() != 1) {
        // Created before the guest data is loaded and restored only if that load succeeded, so the
        // order of these steps matters. The flag set after this block keeps it from running again
        // at the next success.
        const CloudRecord::Holdings held;
        if (profile.LoadFromGuestData()) {
            held.Restore(true);
            profile.ReloadHeldValues();
        }
    }
    profile.SetSERVER_REGISTERED(1);

    // What the request carried, not what is current: the player may have changed since.
    if (const std::string* nickname = request.Find("nn")) Profile::SetPrefString(kSeenNicknameKey, *nickname);
    // If character 4 was sent and the player switched to 6 during the call, 4 is recorded and the
    // next request sends 6. A look without a number in the request keeps its old record.
    for (const Look& look : kLooks) {
        if (const auto sent = ParseInt(request.Text(look.key))) Profile::SetPrefInt(look.seen_key, *sent);
    }
}

KeloHttpPost KeloServerAction::MakeHttpPost(wire::RequestObject jsonClass) const {
    // The checksum is computed before its own field is added, so it does not cover itself. Any
    // field added after this line would be missing from it.
    jsonClass.Add(wire::RequestObject::kChecksumKey, GenerateChkString(jsonClass));
    KeloHttpPost post;
    post.setURL(GetURL_SERVER() + getURL_SERVER_ACTION());
    post.addField(wire::kRequestField, GenerateEncryptData(jsonClass));
    return post;
}

// For requests outside the protocol above: no common fields, checksum or encryption, and the
// action is the path itself.
KeloHttpPost KeloServerAction::MakeHttpPostFree(const std::string& action) {
    KeloHttpPost post;
    post.setURL(GetURL_SERVER() + "/" + action);
    return post;
}

std::string KeloServerAction::GenerateChkString(const wire::RequestObject& JSON) const {
    return JSON.Checksum(md5password);
}

std::string KeloServerAction::GenerateEncryptData(const wire::RequestObject& JSON) const {
    return wire::Wrap(crypto.encrypt(JSON.ToJson()).value_or(""), [](int count) { return Random::Int(0, count); });
}

std::string KeloServerAction::Md5Sum(std::string_view strToEncrypt) { return wire::Md5Hex(strToEncrypt); }

std::string KeloServerAction::getRandomKey() { return std::to_string(Random::Int(0, 9)); }

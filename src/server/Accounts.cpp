/*
 * Ties a request's `uid` to a row in `accounts` and answers the session actions. OpenAccount finds
 * or makes the row, and StartCheck then hands out the session key as `lk`. Later requests bring
 * that key back, and AuthenticateAccount derives it again from the stored seed to compare.
 * RememberLooks updates the columns that describe the player to others.
 */
#include "server/Accounts.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <array>

#include "wire/Encoding.h"

namespace server {
namespace {

constexpr char kSchema[] = R"(
    CREATE TABLE IF NOT EXISTS accounts (
        id INTEGER PRIMARY KEY,
        uid_hash TEXT NOT NULL UNIQUE,
        key_seed TEXT NOT NULL,
        nickname TEXT NOT NULL DEFAULT '',
        character INTEGER NOT NULL DEFAULT 0,
        sandbag INTEGER NOT NULL DEFAULT 0,
        hit INTEGER NOT NULL DEFAULT 0,
        place INTEGER NOT NULL DEFAULT 0,
        place_grade INTEGER NOT NULL DEFAULT 0
    );
    CREATE INDEX IF NOT EXISTS accounts_by_nickname ON accounts (nickname);
)";

// Serves two limits: a longer uid is refused, a longer nickname is cut.
constexpr size_t kMaxNameBytes = 256;

using Digest = std::array<unsigned char, 32>;

std::string Hex(const Digest& digest) { return wire::ToHex(std::string(digest.begin(), digest.end())); }

// Gives 32 random bytes as hex text. RAND_bytes reports success only with 1, and on failure no
// account may get a predictable seed, so this throws.
std::string RandomSeed() {
    Digest seed;
    if (RAND_bytes(seed.data(), static_cast<int>(seed.size())) != 1) throw std::runtime_error("no random source");
    return Hex(seed);
}

// Equal uids lead to the same row, so the guest ids are refused: their senders would otherwise
// share one account.
std::string UidHash(const wire::RequestObject& request) {
    const std::string uid = request.Text("uid");
    if (uid.empty() || uid == "GUEST_ID" || uid == "GUEST_ID_P" || uid.size() > kMaxNameBytes) {
        throw Refusal{"WRONG_ACCOUNT"};
    }
    return wire::AccountHash(uid);
}

std::optional<int64_t> FindAccount(Database& database, const std::string& uid_hash) {
    const auto row = database.First("SELECT id FROM accounts WHERE uid_hash = ?", {uid_hash});
    return row ? std::optional(row->Int(0)) : std::nullopt;
}

// The same seed and uid give the same key each time, so a key stays valid from one request to the
// next. The account must exist, or value() throws.
std::string SessionKey(Database& database, int64_t account, const wire::RequestObject& request) {
    const auto row = database.First("SELECT key_seed FROM accounts WHERE id = ?", {account});
    return wire::KeyedHash(row.value().Text(0), request.Text("uid"));
}

// The sizes are compared first, so that CRYPTO_memcmp reads within both strings. Its running time
// does not tell where they first differ.
bool EqualInConstantTime(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

// NULL leaves the stored value as it is. A long name is kept cut: refused, it would keep its player out for good,
// since every request carries it until one is answered.
Database::Value Nickname(const Call& call) {
    const std::string* nickname = call.request.Find("nn");
    return nickname ? Database::Value(KeptNickname(*nickname)) : nullptr;
}

// A missing key or a negative number gives NULL. A key whose text is no whole number makes Int
// refuse the whole request.
Database::Value Look(const Call& call, std::string_view key) {
    if (!call.request.Find(key) || call.Int(key) < 0) return nullptr;
    return int64_t{call.Int(key)};
}

Reply StartCheck(const Call& call) {
    Reply reply;
    AddSettingsBlock(call, reply);
    reply.result.Add("lk", SessionKey(call.database, call.account, call.request));
    // AddCloudRecord writes into the reply, so it must run only on a first login; `save` is 1 only
    // if it also found a record.
    const bool restores = call.request.Text("firstLogin") == "1" && AddCloudRecord(call, reply);
    reply.result.Add("save", restores ? 1 : 0);
    return reply;
}

Reply NoMessage(const Call&) {
    Reply reply;
    reply.result.Add("m", "");
    return reply;
}

}  // namespace

Feature SessionFeature() {
    return {kSchema,
            {{.name = "brakko_start_checker", .run = StartCheck, .opens_session = true},
             {"ios_brakko_login_check", NoMessage},
             {"guild_board_notice_get", NoMessage}}};
}

int64_t OpenAccount(Database& database, const wire::RequestObject& request) {
    const std::string uid_hash = UidHash(request);
    // Most start checks are a known player's, who needs no new seed.
    if (const auto account = FindAccount(database, uid_hash)) return *account;
    // Should the hash have been added since the lookup, IGNORE keeps that row and its seed, and
    // the second lookup returns it.
    database.Run("INSERT OR IGNORE INTO accounts (uid_hash, key_seed) VALUES (?, ?)", {uid_hash, RandomSeed()});
    return FindAccount(database, uid_hash).value();
}

int64_t AuthenticateAccount(Database& database, const wire::RequestObject& request) {
    const auto account = FindAccount(database, UidHash(request));
    // An unknown account and a wrong key get the same refusal. The test for the account comes
    // first, as the key is derived from its row.
    if (!account || !EqualInConstantTime(request.Text("lk"), SessionKey(database, *account, request))) {
        throw Refusal{"WRONG_SESSION_KEY"};
    }
    return *account;
}

void RememberLooks(const Call& call) {
    call.database.Run(
        "UPDATE accounts SET nickname = coalesce(?, nickname), character = coalesce(?, character),"
        " sandbag = coalesce(?, sandbag), hit = coalesce(?, hit), place = coalesce(?, place),"
        " place_grade = coalesce(?, place_grade) WHERE id = ?",
        {Nickname(call), Look(call, "ci"), Look(call, "si"), Look(call, "hi"), Look(call, "pi"), Look(call, "pu"),
         call.account});
}

std::string KeptNickname(const std::string& nickname) {
    if (nickname.size() <= kMaxNameBytes) return nickname;
    // nickname[end] is the first byte to be dropped. If a three-byte character fills bytes 255 to
    // 257, byte 256 is a continuation byte, so end steps back to 255 and the whole character goes.
    size_t end = kMaxNameBytes;
    while (end > 0 && (static_cast<unsigned char>(nickname[end]) & 0xc0) == 0x80) --end;  // inside a character
    return nickname.substr(0, end);
}

void AddSettingsBlock(const Call& call, Reply& reply) {
    for (const auto& [key, value] : call.options.settings) reply.result.Add(key, value);
}

}  // namespace server

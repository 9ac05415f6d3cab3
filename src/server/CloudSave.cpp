#include <algorithm>

#include "server/Action.h"
#include "wire/Ownership.h"

namespace server {
namespace {

constexpr char kSchema[] = R"(
    CREATE TABLE IF NOT EXISTS cloud_saves (
        account INTEGER PRIMARY KEY REFERENCES accounts,
        record TEXT NOT NULL
    );
)";

// Only these are kept: a record is sent back inside a reply, whose own keys it must not replace.
constexpr std::string_view kRecordKeys[] = {
    "nn", "ci",   "si",   "hi",   "pi",   "pu", "s3", "s5", "s7", "s9", "s10", "s11", "s12", "c1", "c2", "c3", "c4",
    "c5", "cc11", "cc12", "cc13", "cc15", "i1", "i2", "i3", "i4", "i5", "i6",  "p1",  "p2",  "p3", "p4", "p5", "p6",
    "p8", "a1",   "a2",   "a4",   "q1",   "q2", "q3", "q4", "q5", "q6", "g1",  "r1",  "r2",  "r3", "pr"};

// What a record has owned stays owned: the perks and cards, and the collections. A save from a computer that has not
// yet loaded what another bought would otherwise take it away.
constexpr std::string_view kPerkKeys[] = {"i1", "i2", "i3", "i4", "i5", "i6"};
constexpr std::string_view kCollectionKeys[] = {"cc11", "cc12", "cc13", "cc15"};

std::string Owned(std::string_view key, const std::string& saved, std::string sent) {
    if (std::ranges::count(kPerkKeys, key)) {
        return ParseInt(saved).value_or(0) > ParseInt(sent).value_or(0) ? saved : sent;
    }
    return std::ranges::count(kCollectionKeys, key) ? wire::OwnedUnion(saved, std::move(sent)) : sent;
}

std::optional<wire::RequestObject> SavedRecord(const Call& call) {
    const auto row = call.database.First("SELECT record FROM cloud_saves WHERE account = ?", {call.account});
    return row ? wire::RequestObject::Parse(row->Text(0)) : std::nullopt;
}

Reply Save(const Call& call) {
    const std::optional<wire::RequestObject> saved = SavedRecord(call);
    wire::RequestObject record;
    for (const std::string_view key : CloudRecordKeys()) {
        const std::string* value = call.request.Find(key);
        if (!value) throw kMalformed;
        const std::string* before = saved ? saved->Find(key) : nullptr;
        record.Add(key, before ? Owned(key, *before, *value) : *value);
    }
    call.database.Run("INSERT OR REPLACE INTO cloud_saves (account, record) VALUES (?, ?)",
                      {call.account, record.ToJson()});
    return {};
}

Reply Load(const Call& call) {
    Reply reply;
    if (!AddCloudRecord(call, reply)) throw Refusal{"NO_CLOUD_SAVE"};
    return reply;
}

}  // namespace

Feature CloudSaveFeature() { return {kSchema, {{"brakko_cloud_save_v2", Save}, {"brakko_cloud_load_v2", Load}}}; }

std::span<const std::string_view> CloudRecordKeys() { return kRecordKeys; }

bool AddCloudRecord(const Call& call, Reply& reply) {
    const std::optional<wire::RequestObject> record = SavedRecord(call);
    if (!record) return false;
    for (const auto& [key, value] : record->Members()) reply.result.Add(key, value);
    return true;
}

}  // namespace server

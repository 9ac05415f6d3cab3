#include "server/Action.h"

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

Reply Save(const Call& call) {
    wire::RequestObject record;
    for (const std::string_view key : CloudRecordKeys()) {
        const std::string* value = call.request.Find(key);
        if (!value) throw kMalformed;
        record.Add(key, *value);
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
    const auto row = call.database.First("SELECT record FROM cloud_saves WHERE account = ?", {call.account});
    if (!row) return false;
    const wire::RequestObject record = wire::RequestObject::Parse(row->Text(0)).value();
    for (const auto& [key, value] : record.Members()) reply.result.Add(key, value);
    return true;
}

}  // namespace server

#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "server/Database.h"
#include "server/ServerOptions.h"
#include "wire/RequestObject.h"

namespace server {

// Thrown to refuse a request; whatever the action wrote is undone. The game shows the code.
struct Refusal {
    std::string code;
};

inline const Refusal kMalformed{"MALFORMED_REQUEST"};

// An accepted request's answer: list rows, then the element with the action's own keys.
struct Reply {
    using Element = wire::RequestObject;

    std::vector<Element> rows;
    Element result;
};

// A checked request, as its action sees it. The action runs inside one transaction.
struct Call {
    const wire::RequestObject& request;
    const ServerOptions& options;
    Database& database;
    int64_t account;  // the caller's row in `accounts`
    int64_t now;

    // The request's value; refuses the request when it is no whole number.
    int Int(std::string_view key) const;

    // A whole number of the settings block; 0 when it has none.
    int Setting(const std::string& key) const;
};

struct Action {
    std::string_view name;
    Reply (*run)(const Call&);

    // True for the one action that may come without a session key, and from an unknown account.
    bool opens_session = false;
};

// A group of actions with the tables that they keep. GameServer lists the groups.
struct Feature {
    const char* schema;
    std::vector<Action> actions;
};

Feature SessionFeature();
Feature CloudSaveFeature();
Feature ReferralFeature();
Feature RankingFeature();
Feature ChampionshipFeature();

// For the account filed under that hash, if there is one: its next match confirm scores a live match, and the
// opponent's winning confirm scores it too, should its own never come.
void OpenLiveMatch(const Call& call, const std::string& account_hash, const std::string& opponent_hash);

void AddSettingsBlock(const Call& call, Reply& reply);

// False when the caller never saved.
bool AddCloudRecord(const Call& call, Reply& reply);

// What a cloud save keeps, and must carry: all of them.
std::span<const std::string_view> CloudRecordKeys();

std::optional<int> ParseInt(std::string_view text);

}  // namespace server

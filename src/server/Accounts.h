#pragma once

#include <cstdint>
#include <string>

#include "server/Action.h"

// Whoever knows a player's `uid` can open that player's session, so the server keeps only its
// hash, and derives the session key from it anew for every request.
namespace server {

// The caller's account, made on first sight. Refuses an empty or guest id.
int64_t OpenAccount(Database& database, const wire::RequestObject& request);

// The caller's account. Refuses a request that lacks this account's session key.
int64_t AuthenticateAccount(Database& database, const wire::RequestObject& request);

// Keeps the nickname and looks that the request carries; a game sends them only when they changed.
void RememberLooks(const Call& call);

// A nickname as it is kept: past 256 bytes, cut between two characters.
std::string KeptNickname(const std::string& nickname);

}  // namespace server

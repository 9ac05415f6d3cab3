#pragma once

#include <string>
#include <vector>

#include "wire/RequestObject.h"

// A request as a game signs it: its version, the session once it has one, the account, the action, then the keys.
inline wire::RequestObject SignedRequest(const std::string& uid, const std::string& session_key,
                                         const std::string& action,
                                         const std::vector<wire::RequestObject::Member>& keys,
                                         const std::string& salt) {
    wire::RequestObject request;
    request.Add("cv", "1.0.0");
    if (!session_key.empty()) request.Add("lk", session_key);
    request.Add("uid", uid);
    request.Add("action", action);
    for (const auto& [key, value] : keys) request.Add(key, value);
    request.Add(wire::RequestObject::kChecksumKey, request.Checksum(salt + request.Text("cv")));
    return request;
}

#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/Service.h"

// The platform's accounts, achievements and leaderboard. Ids are the configuration's `game_service` values.
class GameService : public Service<GameService> {
public:
    using SignInResult = std::function<void(bool success, const std::string& error)>;

    // Sets the client up. False when that failed.
    virtual bool Activate() { return false; }
    // False when the request could not be made. The result comes between frames, or never.
    virtual bool SignIn(SignInResult) { return false; }
    virtual void SignOut() {}
    virtual bool IsSignedIn() const { return false; }

    // Empty while nobody is signed in.
    virtual std::string UserId() const { return {}; }
    virtual std::string UserName() const { return {}; }
    virtual std::string IdToken() const { return {}; }

    virtual void ReportAchievement(const std::string& /*id*/, double /*percent*/) {}
    virtual void ReportScore(const std::string& /*leaderboard_id*/, int64_t /*score*/) {}
    virtual void ShowAchievements() {}
    virtual void ShowLeaderboard() {}
};

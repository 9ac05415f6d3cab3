#pragma once

#include <string>

#include "platform/GameService.h"
#include "standins/SystemScreen.h"

// The game service on this computer: one account, made on first use and kept with its achievements
// and best score in the preferences.
class LocalGameService : public GameService {
public:
    enum class Answer { kAccept, kRefuse, kNever };

    // An empty id is the stored account's, and an empty name its stored name or else the system user's.
    LocalGameService(std::string id, std::string name) : id_(std::move(id)), name_(std::move(name)) {}

    // How sign-in requests are met.
    Answer answer = Answer::kAccept;

    bool Activate() override { return true; }
    bool SignIn(SignInResult on_result) override;
    void SignOut() override { token_.clear(); }
    bool IsSignedIn() const override { return !token_.empty(); }
    std::string UserId() const override { return IsSignedIn() ? id_ : ""; }
    std::string UserName() const override { return IsSignedIn() ? name_ : ""; }
    std::string IdToken() const override { return token_; }

    void ReportAchievement(const std::string& id, double percent) override;
    void ReportScore(const std::string& leaderboard_id, int64_t score) override;
    void ShowAchievements() override;
    void ShowLeaderboard() override;

private:
    void OpenAccount();
    std::string KeyOf(const std::string& id) const { return "GAME_SERVICE/" + id_ + '/' + id; }
    Node& OpenSheet(const std::string& title);

    std::string id_, name_, token_;
    SystemScreen screen_;
};

#pragma once

#include "game/champs/PvP_Champs.h"
#include "game/gameplay/SC_PlayController.h"
#include "game/gameplay/SC_Player.h"
#include "game/gameplay/SC_PlayerController.h"
#include "game/online/Online.h"
#include "game/ui/UI_Controller.h"
#include "game/ui/UI_PlayEndBoard.h"
#include "support/TrackBot.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

inline PvP_Champs& LiveMatch() { return *PvP_Champs::Ins(); }
inline SC_PlayerController& Rival() { return *SC_PlayController::Ins()->playerController_2; }

inline void OpenChampionship(Game& game) {
    game.Click("menu.champs");
    game.WaitFor("champs.ai");
}

inline Game AtChampionship(const GameSetup& setup = {}) {
    Game game = AtMainMenu(setup);
    OpenChampionship(game);
    return game;
}

// What the result board says: "win", "lose", or nothing while it is not in view.
inline std::string Verdict() {
    const UI_PlayEndBoard& board = *UI_PlayEndBoard::Ins();
    return board.Obj_Champs_Win->IsShown() ? "win" : board.Obj_Champs_Lose->IsShown() ? "lose" : "";
}

// The texts of all labels in view with that name, in order.
inline std::vector<std::string> TextsOf(Game& game, std::string_view name) {
    std::vector<std::string> texts;
    for (const SeenLabel& label : game.Labels()) {
        if (label.name == name) texts.push_back(label.text);
    }
    return texts;
}

// The championship's analytics events since the last look at any events, each as its parameter and value.
inline std::vector<std::string> ReportedMatches(Game& game) {
    std::vector<std::string> reports;
    for (const Json& event : game.Events()) {
        if (event["name"].AsText() != "CHAMPS") continue;
        reports.push_back(event["parameter"].AsText() + " " + event["value"].ToString());
    }
    return reports;
}

// Answers the game's next request, once that comes.
inline void AnswerNext(Game& game, ServerTap& server, const std::string& body, const std::string& error = {}) {
    ASSERT_TRUE(game.WaitUntil([&] { return server.HoldsOne(); }));
    server.Answer(body, error);
    game.Frames(3);
}

inline std::string Refused(const std::string& code) {
    return ServerTap::Sealed(Json::Array({Json::Object({{"RESULT", "false"}, {"MESSAGE", code}})}).ToString());
}

// An accepted reply with rows before its keys.
inline std::string Listing(std::vector<Json> rows, Json::Members keys) {
    rows.push_back(Json::Object(keys).Add("RESULT", "true"));
    return ServerTap::Sealed(Json::Array(rows).ToString());
}

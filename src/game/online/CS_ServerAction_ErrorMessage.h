#pragma once

#include <string>
#include <string_view>

#include "platform/Scene.h"

class Json;

// Words the server's refusals for the player.
class CS_ServerAction_ErrorMessage : public Component {
public:
    struct ErrorText {
        std::string title;
        std::string text;
        std::string action;
    };

    static constexpr std::string_view ACTION_GAME_EXIT = "GAME_EXIT";

    // Device-wide: no championship search starts before this time.
    static constexpr char kChallengeClosedUntilKey[] = "BEFORE_TYE_CHAMPS_CHALLENGE";

    static CS_ServerAction_ErrorMessage* Instance();

    ErrorText getErrorText(const Json& JSON);
};

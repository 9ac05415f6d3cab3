#pragma once

#include "game/frame/KeloConfig.h"
#include "game/online/Online.h"
#include "game/rewards/UI_EventTimeBox.h"
#include "game/ui/UI_Controller.h"

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::Ge;
using testing::Le;
using testing::Not;
using testing::StartsWith;

inline constexpr double kHour = 3600;
inline const DriverOptions kFreeEdition{.edition = Edition::kFree};

inline UI_EventTimeBox& CoinBox() { return *UI_Controller::Ins()->UI_TIME_EVENT_BOX; }

inline void PassTime(Game& game, double seconds) {
    game.ShiftClock(seconds);
    game.ShiftServerClock(seconds);
}

// A press, and a second one in the same place before the player could have seen the first one's effect.
inline void DoubleTap(Game& game, std::string_view button) {
    game.WaitFor(button);
    const Vec2 at = game.FindButton(button)->rect.Centre();
    game.TapAt(at);
    game.TapAt(at);
}

// The coins that a claim has brought once its check and its effects are over.
inline int Claim(Game& game, std::string_view button) {
    const int before = Profile().COIN();
    DoubleTap(game, button);
    game.Wait(4);
    return Profile().COIN() - before;
}

inline int ClaimByAd(Game& game, std::string_view button) {
    const int before = Profile().COIN();
    DoubleTap(game, button);
    game.WaitFor("ad.close");
    game.Wait(10);
    game.Click("ad.close");
    game.Wait(4);
    return Profile().COIN() - before;
}

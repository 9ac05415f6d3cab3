#include "support/TrackBot.h"

#include <cmath>

#include "game/frame/KeloConfig.h"
#include "game/gameplay/SC_PlayController.h"
#include "game/gameplay/SC_PlayerController.h"
#include "game/gameplay/SC_Sandbag.h"

namespace {

constexpr float kPunchingDistance = 70;

// In the modes where both buttons punch, the move button punches to the left.
Key KeyOf(bool move_button) { return move_button != KeloConfig::SETTING_CONTROLLER_SWAP() ? Key::kLeft : Key::kRight; }

std::optional<float> NearestRunner() {
    std::optional<float> nearest;
    for (const SC_Sandbag* bag : SC_PlayController::Ins()->playerController_1->arSandbags) {
        if (!bag->IsActive() || !bag->arColliders.front()->IsEnabled()) continue;
        const float x = bag->GetNode().position.x;
        if (!nearest || std::abs(x) < std::abs(*nearest)) nearest = x;
    }
    return nearest;
}

}  // namespace

std::optional<Key> TrackBot::RightKey() const {
    const TrackState track = game_.Track();
    if (track.mode == SC_PlayController::PLAY_MODE_JABJAB) return KeyOf(track.bag < track.slot);
    if (track.mode != SC_PlayController::PLAY_MODE_ASSAULT) return KeyOf(std::abs(track.bag - track.slot) != 1);
    const auto runner = NearestRunner();
    if (!runner || std::abs(*runner) > kPunchingDistance) return std::nullopt;
    return KeyOf(*runner < 0);
}

void TrackBot::Act() {
    const auto key = RightKey();
    if (!key) return game_.Frames(1);
    game_.Press(*key);
    game_.Wait(rest_seconds_);
}

void TrackBot::Step() {
    if (held_) {
        game_.KeyUp(*std::exchange(held_, std::nullopt));
        resting_frames_ = RoundToInt(rest_seconds_ * 60);
        return;
    }
    held_ = resting_frames_-- > 0 ? std::nullopt : RightKey();
    if (held_) {
        game_.KeyDown(*held_);
    } else {
        game_.Frames(1);
    }
}

bool TrackBot::PlayUntil(int hits) {
    while (game_.Track().hits < hits && game_.Track().running) Act();
    return game_.Track().hits >= hits;
}

// The AI opponent presses the same two buttons as a person, after a wait, and now and then the wrong one.

#include <algorithm>
#include <utility>

#include "game/frame/GControl.h"
#include "game/gameplay/SC_Player.h"
#include "game/gameplay/SC_PlayerController.h"
#include "platform/Random.h"

namespace {

float DrawWait(const AiSkill::Level& level) { return Random::Float(level.delay_min, level.delay_max); }

// Every level that the hits have not outgrown gets a try, so mistakes are very rare early on.
const AiSkill::Level* FirstLevelToSucceed(const AiSkill::Levels& levels, int hits) {
    const auto succeeds = [](const AiSkill::Level& level) { return level.success_rate > Random::Float(0, 1); };
    if (hits > AiSkill::kLevelHits.back()) return succeeds(levels.back()) ? &levels.back() : nullptr;
    for (size_t i = 0; i < AiSkill::kLevelHits.size(); ++i) {
        if (hits <= AiSkill::kLevelHits[i] && succeeds(levels[i])) return &levels[i];
    }
    return nullptr;
}

}  // namespace

void SC_Player::InitAI() {
    const AiSkill skill = Skill();
    dAutoPlayerDelay_Attack_ACC_START = DrawWait(skill.attack.front());
    dAutoPlayerDelay_Move_ACC_START = DrawWait(skill.move.front());
}

// Pausing the game must not pause the opponent: it makes the time up afterwards.
void SC_Player::OnPause(bool paused) {
    if (!bAI_Player) return;
    if (paused) {
        dAI_AutoPlayerPauseBefore = GControl::GetTimeNowSec();
    } else {
        bAI_GamePaused = true;
    }
}

void SC_Player::DriveAI() {
    AdvanceAiClock();
    if (WaitOutStartDelay()) return;

    const bool should_punch = CheckNeedAttack();
    double& wait = should_punch ? dAutoPlayerDelay_Attack_ACC_START : dAutoPlayerDelay_Move_ACC_START;
    if (!SpendAiClock(wait)) return;

    const AiSkill skill = Skill();
    const AiSkill::Level* level =
        FirstLevelToSucceed(should_punch ? skill.attack : skill.move, playerController->HIT());
    if (level) wait = DrawWait(*level);
    const bool punches = level ? should_punch : !should_punch;
    if (punches) {
        Attack(false, UNIT::SIDE::N);
    } else {
        Move(false);
    }
}

void SC_Player::AdvanceAiClock() {
    if (std::exchange(bAI_GamePaused, false)) {
        const double away = GControl::GetTimeNowSec() - dAI_AutoPlayerPauseBefore;
        dAI_PAUSED_DELAY_SEC = std::max(dAI_PAUSED_DELAY_SEC + away, 0.0);
    }
    dAI_PAUSED_DELAY_SEC += GControl::deltaTime();
}

// True for every frame of the delay, also the one in which it runs out.
bool SC_Player::WaitOutStartDelay() {
    if (dAI_Start_Delay <= 0) return false;
    dAI_Start_Delay -= dAI_PAUSED_DELAY_SEC;
    dAI_PAUSED_DELAY_SEC = dAI_Start_Delay > 0 ? 0 : dAI_PAUSED_DELAY_SEC - dAI_Start_Delay;
    return true;
}

// True once the wait is over.
bool SC_Player::SpendAiClock(double& wait) {
    const double spent = std::min(dAI_PAUSED_DELAY_SEC, std::max(wait, 0.0));
    dAI_PAUSED_DELAY_SEC -= spent;
    wait -= spent;
    return wait <= 0;
}

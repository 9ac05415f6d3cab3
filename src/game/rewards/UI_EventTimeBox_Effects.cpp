/*
 * Shows the coin and diamond bursts and pays the amounts that go with them. Each paying routine
 * credits the profile first, then rings a sound in proportion to the amount and finally has its
 * burst dismissed. The box and the attendance share one coin burst, and its end also clears
 * isCoinAddingProcessing, which lets the box be claimed again.
 */
#include "game/rewards/UI_EventTimeBox.h"

#include <algorithm>

#include "game/online/OS_Support.h"
#include "game/rewards/Rewards.h"
#include "game/services/KeloMobileServices.h"
#include "game/ui/Shorthand.h"
#include "platform/Particles.h"

namespace {

using Systems = std::vector<Handle<ParticleSystem>>;

constexpr int kUnitsPerRing = 5;
// At 0.05 seconds apart, 101 rings last 5 seconds.
constexpr int kMostAttendanceRings = 101;
constexpr float kFallOutSeconds = 1;

void StartBurst(Node& burst, const Systems& systems) {
    burst.SetActive(true);
    for (ParticleSystem* system : systems) {
        // A burst may still be running from an earlier reward, so each system is stopped before it
        // plays again.
        system->Stop();
        system->Play();
    }
}

// The systems are reached through a pointer across two waits, so the list must outlive this
// routine.
Routine EndBurst(Handle<Node> burst, const Systems* systems, float delay) {
    co_await Seconds(delay);
    for (ParticleSystem* system : *systems) system->Stop();
    // The node stays active for another second after the systems stop, so that the burst is not
    // cut off at once.
    co_await Seconds(kFallOutSeconds);
    burst->SetActive(false);
}

// Rounds up: 5 units ring once, 6 ring twice and 110 ring 22 times. An amount of 0 still rings
// once.
int RingsFor(int amount) { return (amount - 1) / kUnitsPerRing + 1; }

Routine Ring(const char* sound, int times) {
    for (int ring = 0; ring < times; ++ring) {
        // No wait comes before the first ring, so 22 rings take 1.05 seconds.
        if (ring > 0) co_await Seconds(0.05f);
        PlayUiSound(sound);
    }
}

void PayCoins(int coins) {
    ToastGain(coins, Texts().COIN);
    Profile().AddCoins(coins);
}

}  // namespace

void UI_EventTimeBox::ShowParticleCoinGenerating() {
    OS_Support::Ins()->DoVibration(OS_Support::VIBRATION_REWARD_COINS, 1, 0);
    StartBurst(*Obj_ParticleTimeEventCoinBox, arParticleObjects);
}

void UI_EventTimeBox::DismissParticleCoinGenerating_Do(float fBeforeDelay) {
    StartRoutine(DismissParticleCoinGenerating(fBeforeDelay));
}

Routine UI_EventTimeBox::DismissParticleCoinGenerating(float fBeforeDelay) {
    const Systems* systems = &arParticleObjects;
    co_await EndBurst(Obj_ParticleTimeEventCoinBox, systems, fBeforeDelay);
    // Cleared after the burst is hidden, so box claims stay refused until then.
    isCoinAddingProcessing = false;
}

void UI_EventTimeBox::ShowParticleDiamond() { StartBurst(*Obj_ParticleAttendanceDiamond, arParticleObjectsDiamond); }

void UI_EventTimeBox::DismissParticleDiamond_Do(float fBeforeDelay) {
    StartRoutine(EndBurst(Obj_ParticleAttendanceDiamond, &arParticleObjectsDiamond, fBeforeDelay));
}

Routine UI_EventTimeBox::TimeEventBoxCoinAdding(int REWARD_COIN) {
    // Paid before the first wait, so the coins do not depend on the ringing being finished.
    PayCoins(REWARD_COIN);
    const int rings = RingsFor(REWARD_COIN);
    co_await Ring(KeloManagerSound::SOUND_COIN_GAIN, rings);
    DismissParticleCoinGenerating_Do(0);
}

Routine UI_EventTimeBox::AttendanceAddingCoinDoing(int REWARD_COIN) {
    PayCoins(REWARD_COIN);
    Profile().SetPLAYING_REWARD_GET_COUNT(0);
    // The next attendance reminder is set for 23 hours from now.
    KeloMobileServices::Ins()->PushLocalNotification_AttendanceAvailable(D_ATTENDANCE_AVAILABLE_COOLTIME);
    // The cap applies from 506 coins up, which would otherwise ring 102 times.
    const int rings = std::min(RingsFor(REWARD_COIN), kMostAttendanceRings);
    co_await Ring(KeloManagerSound::SOUND_COIN_GAIN, rings);
    DismissParticleCoinGenerating_Do(0);
}

Routine UI_EventTimeBox::AttendanceAddingDiamondDoing(int REWARD_DIAMOND) {
    ToastGain(REWARD_DIAMOND, Texts().SHOP_DIAMOND);
    Profile().AddDiamonds(REWARD_DIAMOND);
    const int rings = RingsFor(REWARD_DIAMOND);
    co_await Ring(KeloManagerSound::SOUND_DIAMOND, rings);
    DismissParticleDiamond_Do(0);
}

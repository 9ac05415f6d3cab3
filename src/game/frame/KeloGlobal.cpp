/*
 * Fits the game to the window and draws the account's repeatable random numbers. Waking sets the
 * resolution before the settings load; after that a frame compares the window with the stored size
 * every three seconds of UI time and fits it again after a change. No generator is kept between
 * draws: the profile holds a seed and a count, and each draw replays the sequence up to that
 * count.
 */
#include "game/frame/KeloGlobal.h"

#include <algorithm>

#include "game/data/DB_PlayerGameData.h"
#include "game/frame/GControl.h"
#include "game/frame/KeloConfig.h"
#include "game/ui/UI_Controller.h"
#include "platform/Application.h"
#include "platform/Format.h"
#include "platform/Random.h"

namespace {

// The screen is at least 16:9 wide. A UI root scaled below the standard shrinks the hit points with it; the standard is
// a hair under 1/90, so that the usual root gives a ratio of exactly 1.
constexpr float kWideRatio = 1.7777f;
constexpr float kStandardUiScale = 0.01111111f;
constexpr float kSizeCheckPeriod = 3;
constexpr int kLongestDrawCount = 99999;

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    for (const char32_t character : DecodeUtf8(text)) {
        if (character < 0x10000) {
            units += static_cast<char16_t>(character);
        } else {
            // Above U+FFFF a character becomes a surrogate pair: U+1F600 leaves 0xF600 after the
            // subtraction, giving 0xD83D and 0xDE00. The low half needs no subtraction, as 0x10000
            // has its lowest ten bits clear.
            units += static_cast<char16_t>(0xD800 + ((character - 0x10000) >> 10));
            units += static_cast<char16_t>(0xDC00 + (character & 0x3FF));
        }
    }
    return units;
}

}  // namespace

KeloGlobal* KeloGlobal::Ins() { return Singleton<KeloGlobal>::FindOrCreate("KeloGlobal"); }

int KeloGlobal::RandomSeed(int min, int max) {
    DB_PlayerGameData& profile = *DB_PlayerGameData::Ins();
    int drawn = profile.GACHA_RANDOM_USING_COUNT();
    if (drawn < 0 || drawn > kLongestDrawCount) drawn = 0;

    RandomGenerator sequence(static_cast<uint32_t>(profile.GACHA_RANDOM_SEED()));
    // With a stored count of 2, two draws are discarded, the third is returned and 3 is stored.
    // After 99999 the count returns to 0, which also bounds this loop.
    for (int skipped = 0; skipped < drawn; ++skipped) sequence.Int(min, max);
    profile.SetGACHA_RANDOM_USING_COUNT(drawn == kLongestDrawCount ? 0 : drawn + 1);
    return sequence.Int(min, max);
}

int KeloGlobal::GetFNV1aHashCode(std::string_view text) {
    constexpr uint32_t kPrime = 16777619;
    const std::u16string units = ToUtf16(text);
    auto hash = static_cast<uint32_t>(units.size());
    // Unsigned arithmetic lets the product wrap modulo 2^32. An empty text hashes to 0.
    for (const char16_t unit : units) hash = (hash ^ unit) * kPrime;
    return static_cast<int>(hash);
}

void KeloGlobal::InitResolution() {
    firstScreenWidth = Application::ScreenWidth();
    firstScreenHeight = screenheight = Application::ScreenHeight();
    bFirstScreenInit = true;

    const auto height = static_cast<float>(std::max(1, screenheight));  // A minimised window may have none.
    const float ratio = static_cast<float>(firstScreenWidth) / height;
    // Only the ratio is clamped: a screen of 1024 by 768 stores 1.7777 but keeps its width of
    // 1024.
    screenRatioWidth = std::max(ratio, kWideRatio);
    re_new_width = ratio < kWideRatio ? firstScreenWidth : static_cast<int>(ratio * height);
    isFullScreen = true;
    ResetResolution();
}

void KeloGlobal::ResetResolution() {
    Application::SetResolution(re_new_width, screenheight, isFullScreen);
    const Node* root = UI_Controller::Ins()->UI_ROOT;
    // A missing root counts as standard size. A scale of 0.01 gives about 0.9.
    fRatioToStandard = root ? std::min(1.0f, root->scale.x / kStandardUiScale) : 1.0f;
}

void KeloGlobal::OnWake() {
    InitResolution();
    KeloConfig::Init();
}

void KeloGlobal::OnFrame() {
    fDelayResolutionCheck += GControl::deltaTime_UI();
    if (fDelayResolutionCheck < kSizeCheckPeriod || !bFirstScreenInit) return;
    fDelayResolutionCheck = 0;
    if (Application::ScreenWidth() != firstScreenWidth || Application::ScreenHeight() != firstScreenHeight) {
        InitResolution();
    }
}

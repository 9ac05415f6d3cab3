#pragma once

#include <string_view>

#include "platform/Scene.h"

// Values that belong to the process rather than to a screen. Waking fits the screen and loads the settings.
class KeloGlobal : public Component {
public:
    static KeloGlobal* Ins();

    // Whether this play has had its one continue, and its one coin ad.
    bool IS_CONTINUED() const { return isContinued; }
    bool IS_REWARDED_AD_COIN() const { return isRewardedAdCoin; }
    void SetIS_CONTINUED(bool value) { isContinued = value; }
    void SetIS_REWARDED_AD_COIN(bool value) { isRewardedAdCoin = value; }

    // The next draw in [min, max) of the account's own sequence, which is the same on every device.
    int RandomSeed(int min, int max);

    // Hashes the UTF-16 form of a text. Stored seeds depend on it starting from the length, unlike standard FNV-1a.
    static int GetFNV1aHashCode(std::string_view text);

    void InitResolution();
    void ResetResolution();

    void OnWake() override;
    void OnFrame() override;

    // Below 1 when the UI root has been shrunk to fit a narrow screen.
    static inline float fRatioToStandard = 1.0f;

    float screenRatioWidth = 2.056f;
    int screenheight = 600;
    int re_new_width = 1;
    bool isFullScreen = true;

private:
    float fDelayResolutionCheck = 0.0f;
    bool bFirstScreenInit = false;
    int firstScreenWidth = -1;
    int firstScreenHeight = -1;
    bool isContinued = false;
    bool isRewardedAdCoin = false;
};

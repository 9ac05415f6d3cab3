#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/Service.h"

enum class PlatformKind { kDesktop, kAndroid, kIPhone };
enum class Edition { kFree, kPaid };
enum class Haptic { kLightImpact, kHeavyImpact, kSuccess, kFailure, kPlain };

// What the game runs on and as. The wiring fills it in and keeps it current.
struct DeviceFacts {
    PlatformKind platform = PlatformKind::kDesktop;
    Edition edition = Edition::kPaid;
    std::string locale = "en_US";
    std::string model = "Desktop";
    std::string operating_system = "Linux";
    std::filesystem::path data_folder;
    int screen_width = 1280;
    int screen_height = 720;
    float screen_dpi = 96;
    bool network_reachable = true;
};

// What the game has asked of the screen. It is advice; a desktop follows only `never_sleep`.
struct ScreenRequests {
    int width = 0;
    int height = 0;
    bool full_screen = false;
    int frame_rate = 60;
    int vsync_count = 1;
    bool never_sleep = false;
};

// Hands a web or mail address to the user's own programs.
class LinkOpener : public Service<LinkOpener> {
public:
    virtual void Open(const std::string& /*address*/) {}
};

class Application {
public:
    static DeviceFacts& Device();
    static PlatformKind Platform() { return Device().platform; }
    static Edition BuiltEdition() { return Device().edition; }
    static const std::filesystem::path& DataFolder() { return Device().data_folder; }
    static bool IsNetworkReachable() { return Device().network_reachable; }
    static int ScreenWidth() { return Device().screen_width; }
    static int ScreenHeight() { return Device().screen_height; }
    // The device's language as its two-letter code ("ko", "id"); Chinese is "zh-Hans" or "zh-Hant"
    // where the locale tells which.
    static std::string Language();

    static ScreenRequests& Requests();
    static void SetResolution(int width, int height, bool full_screen);
    static void SetTargetFrameRate(int frames_per_second) { Requests().frame_rate = frames_per_second; }
    static void SetVSyncCount(int count) { Requests().vsync_count = count; }
    static void KeepScreenAwake() { Requests().never_sleep = true; }

    static void OpenUrl(std::string_view address);
    static void Vibrate(Haptic pattern);

    // The program ends after this frame.
    static void Quit();
    static bool IsQuitting();
};

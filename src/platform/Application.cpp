/*
 * Keeps the process-wide facts about the device, the requests to the screen and the quit flag.
 * Device and Requests hand out references to that state, so what one caller writes the next one
 * reads. Quit only raises the flag that IsQuitting reports.
 */
#include "platform/Application.h"

#include <array>

#include "platform/Outward.h"

namespace {

// In the order of Haptic.
constexpr std::array kHapticNames = {"light", "heavy", "success", "failure", "plain"};

DeviceFacts device;
ScreenRequests requests;
bool quitting = false;

bool WritesTraditionalChinese(std::string_view locale) {
    for (const char* mark : {"TW", "HK", "MO", "Hant"}) {
        if (locale.find(mark) != std::string_view::npos) return true;
    }
    return false;
}

}  // namespace

DeviceFacts& Application::Device() { return device; }
ScreenRequests& Application::Requests() { return requests; }

std::string Application::Language() {
    const std::string code = device.locale.substr(0, device.locale.find_first_of("_-.@"));
    // The separator must directly follow the code. "zh_TW.UTF-8" passes and becomes zh-Hant,
    // "zh_CN" becomes zh-Hans, and "zh.UTF-8", whose dash belongs to the encoding, stays "zh".
    const bool names_region_or_script = device.locale.find_first_of("_-") == code.size();
    if (code == "zh" && names_region_or_script) return WritesTraditionalChinese(device.locale) ? "zh-Hant" : "zh-Hans";
    return code.empty() || code == "C" || code == "POSIX" ? "en" : code;
}

void Application::SetResolution(int width, int height, bool full_screen) {
    requests.width = width;
    requests.height = height;
    requests.full_screen = full_screen;
}

void Application::OpenUrl(std::string_view address) {
    Outward::Log("open", address);
    LinkOpener::Get().Open(std::string(address));
}

// No desktop has a motor, so the pattern is only recorded.
void Application::Vibrate(Haptic pattern) { Outward::Log("vibration", kHapticNames[static_cast<int>(pattern)]); }

void Application::Quit() { quitting = true; }
bool Application::IsQuitting() { return quitting; }

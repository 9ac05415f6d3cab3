/*
 * Gathers what the game needs from its machine at the start: assets, configuration, data folder,
 * language and system name. LoadConfiguration must run first in a program, since the default
 * settings are found through the asset root that it sets.
 */
#include "app/Setup.h"

#include <sys/utsname.h>

#include <cstdlib>
#include <stdexcept>

#include "platform/Assets.h"
#include "platform/Config.h"

namespace fs = std::filesystem;

namespace {

constexpr char kDefaults[] = "default.toml";

std::string Environment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

fs::path FindAssets() {
    const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
    // The first folder holding default.toml wins. A program in /usr/bin tries /usr/bin/assets,
    // /usr/share/brakko and then /usr/share/games/brakko.
    for (const fs::path& folder : {programs / "assets", programs.parent_path() / "share/brakko",
                                   programs.parent_path() / "share/games/brakko"}) {
        if (fs::exists(folder / kDefaults)) return folder;
    }
    throw std::runtime_error("the game's assets are missing from " + programs.string());
}

}  // namespace

void LoadConfiguration(const fs::path& user_file) {
    Assets::SetRoot(FindAssets());
    Config::LoadDefaults(Assets::Root() / kDefaults);
    if (!user_file.empty()) Config::Override(user_file);
}

fs::path DefaultDataFolder() {
    // A relative XDG_DATA_HOME is passed over like an unset one, and HOME decides.
    if (const fs::path data_home = Environment("XDG_DATA_HOME"); data_home.is_absolute()) return data_home / "brakko";
    const fs::path home = Environment("HOME");
    if (home.empty()) throw std::runtime_error("HOME is not set; name a data folder with --data");
    return home / ".local/share/brakko";
}

std::string SystemLocale() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        // LANGUAGE may hold a list: "de:en" gives "de". Without a colon the value stays whole,
        // encoding included, as in "de_DE.UTF-8".
        if (const std::string value = Environment(variable); !value.empty()) return value.substr(0, value.find(':'));
    }
    return "en_US";
}

std::string OperatingSystemName() {
    utsname system{};
    return uname(&system) == 0 ? std::string(system.sysname) + ' ' + system.release : "unknown";
}

#include "desktop/FullScreenChoice.h"

#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr char kFile[] = "window.txt";
constexpr char kFullScreen[] = "fullscreen", kWindow[] = "window";

}  // namespace

bool full_screen_choice::Read(const fs::path& data_folder) {
    std::string word;
    std::ifstream(data_folder / kFile) >> word;
    return word == kFullScreen;
}

// Written aside and then put in place, so that a game stopped halfway leaves the old choice.
bool full_screen_choice::Keep(const fs::path& data_folder, bool full_screen) {
    const fs::path file = data_folder / kFile, written = data_folder / (std::string(kFile) + ".new");
    {
        std::ofstream out(written, std::ios::trunc);
        out << (full_screen ? kFullScreen : kWindow) << '\n';
        if (!out.flush()) return false;
    }
    std::error_code failed;
    fs::rename(written, file, failed);
    return !failed;
}

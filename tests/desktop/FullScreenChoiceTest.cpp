/*
 * Writes and reads the choice between full screen and a window in a temporary folder. Whatever is
 * missing, malformed or unreadable has to read as a window, and a failed write has to report false
 * and leave the earlier choice readable.
 */
#include "desktop/FullScreenChoice.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "drive/TempFolder.h"
#include "support/BadDisk.h"

namespace {

namespace fs = std::filesystem;

TEST(FullScreenChoice, OpensAWindowWhereTheFileIsMissingOrDamaged) {
    const TempFolder folder;
    EXPECT_FALSE(full_screen_choice::Read(folder.Path()));
    const fs::path file = folder.Path() / "window.txt";
    // Near misses of the word, to show that only an exact match counts. The last string gives its
    // length because it starts with a zero byte and would otherwise end there.
    const std::string kDamaged[] = {"", "fullscree", "fullscreenfullscreen", "FULLSCREEN\n", std::string("\0\xff", 2)};
    for (const std::string& damaged : kDamaged) {
        SCOPED_TRACE(damaged);
        std::ofstream(file, std::ios::trunc) << damaged;
        EXPECT_FALSE(full_screen_choice::Read(folder.Path()));
    }
    fs::remove(file);
    // A directory under the file's name can be neither read nor written as a file.
    fs::create_directory(file);
    EXPECT_FALSE(full_screen_choice::Read(folder.Path()));
    EXPECT_FALSE(full_screen_choice::Keep(folder.Path(), true));
}

TEST(FullScreenChoice, KeepsTheLastChoiceAndOnAFullDiskTheOneBefore) {
    const TempFolder folder;
    for (const bool full_screen : {true, false, true}) {
        ASSERT_TRUE(full_screen_choice::Keep(folder.Path(), full_screen));
        EXPECT_EQ(full_screen_choice::Read(folder.Path()), full_screen);
    }
    std::optional<FullDisk> full(std::in_place);
    // The kept choice is true at this point, so reading true afterwards shows that the failed
    // write did not empty or replace the file.
    EXPECT_FALSE(full_screen_choice::Keep(folder.Path(), false));
    full.reset();
    EXPECT_TRUE(full_screen_choice::Read(folder.Path()));
}

}  // namespace

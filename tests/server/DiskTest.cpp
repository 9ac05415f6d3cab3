#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "server/ServerFixture.h"
#include "support/BadDisk.h"
#include "support/ChildProcess.h"
#include "wire/Encoding.h"

namespace server {
namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& file) { return (std::ostringstream() << std::ifstream(file).rdbuf()).str(); }

class Disk : public Server {
protected:
    Disk() { options_.wait_in_memory = true; }

    bool IsWaiting() const { return server_->game_server().database().IsWaiting(); }

    const fs::path file_ = options_.data_folder / "server.db";
};

TEST_F(Disk, KeepsWhatItTakesInMemoryUntilTheDiskTakesItToo) {
    const std::string ann = SignIn("ann").session_key;
    server_.reset();
    enum class Refusal { kFull, kReadOnly, kFillsDuringPlay };
    const std::pair<Refusal, const char*> kRefusals[] = {
        {Refusal::kFull, "bob"}, {Refusal::kReadOnly, "cy"}, {Refusal::kFillsDuringPlay, "dee"}};
    for (const auto& [refusal, newcomer] : kRefusals) {
        SCOPED_TRACE(newcomer);
        RunInChild([&] {
            std::optional<std::variant<FullDisk, ReadOnlyFolder>> bad;
            if (refusal == Refusal::kFillsDuringPlay) Restart();
            if (refusal == Refusal::kReadOnly) {
                bad.emplace(std::in_place_type<ReadOnlyFolder>, options_.data_folder);
            } else {
                bad.emplace(std::in_place_type<FullDisk>);
            }
            if (refusal != Refusal::kFillsDuringPlay) Restart();
            EXPECT_EQ(SignIn("ann").session_key, ann) << "what the file held";
            const std::string key = SignIn(newcomer).session_key;
            EXPECT_TRUE(IsWaiting()) << "the disk has refused a write by now";

            bad.reset();
            EXPECT_EQ(SignIn(newcomer).session_key, key);
            EXPECT_FALSE(IsWaiting());
            server_.reset();
            Restart();
            EXPECT_EQ(SignIn(newcomer).session_key, key) << "saved once the disk let it";
            EXPECT_EQ(SignIn("ann").session_key, ann);
        });
    }
}

TEST_F(Disk, KeepsALiveMatchInMemoryWhenItIsTheFirstThingThatTheDiskRefuses) {
    const Player ann = SignIn("ann");
    server_.reset();
    RunInChild([&] {
        Restart();
        const FullDisk full;
        server_->game_server().OpenLiveMatch(wire::AccountHash(ann.uid));
        EXPECT_TRUE(IsWaiting());
        EXPECT_EQ(Ask(ann, "brakko_champs_match_confirm", {{"dp", "2"}})["s"], "1525");
    });
}

TEST_F(Disk, ReadsTheLogThatAKillLeftInAReadOnlyFolder) {
    const std::string ann = SignIn("ann").session_key;
    // A kill leaves the log and its shared memory beside the file, which only closing empties.
    const fs::path copy = options_.data_folder / "copy";
    const char* const kParts[] = {"", "-wal", "-shm"};
    for (const char* part : kParts) fs::copy_file(file_.string() + part, copy.string() + part);
    server_.reset();
    for (const char* part : kParts) fs::rename(copy.string() + part, file_.string() + part);
    RunInChild([&] {
        const ReadOnlyFolder read_only(options_.data_folder);
        Restart();
        EXPECT_EQ(SignIn("ann").session_key, ann);
        EXPECT_TRUE(IsWaiting());
        server_.reset();
    });
}

TEST_F(Disk, SetsADamagedDatabaseAsideAndStartsAfresh) {
    const std::string ann = SignIn("ann", "Annabelle").session_key;
    server_.reset();
    const std::string sound = Contents(file_);
    // Pages that are each well formed, with a nickname that its index no longer finds.
    std::string unindexed = sound;
    unindexed[unindexed.rfind("Annabelle")] ^= 0x02;
    const std::string kDamaged[] = {"not a database, though long enough to have been one", sound.substr(0, 6000),
                                    unindexed};
    for (int number = 1; const std::string& damaged : kDamaged) {
        std::ofstream(file_) << damaged;
        Restart();
        const fs::path aside = file_.string() + ".damaged-" + std::to_string(number++);
        EXPECT_EQ(server_->game_server().database().SetAsideAs(), aside);
        EXPECT_TRUE(Contents(aside) == damaged) << aside;
        EXPECT_NE(SignIn("ann").session_key, ann) << "a fresh start";
        server_.reset();
    }
}

TEST_F(Disk, KeepsADamagedDatabaseInAReadOnlyFolderUntilItCanBeSetAside) {
    server_.reset();
    const std::string damaged = "not a database, though long enough to have been one";
    std::ofstream(file_) << damaged;
    const fs::path aside = file_.string() + ".damaged-1";
    RunInChild([&] {
        std::optional<ReadOnlyFolder> read_only(std::in_place, options_.data_folder);
        Restart();
        EXPECT_EQ(server_->game_server().database().SetAsideAs(), aside) << "where it goes, for the player to hear";
        const std::string key = SignIn("ann").session_key;
        EXPECT_TRUE(IsWaiting());
        EXPECT_TRUE(Contents(file_) == damaged) << "left as it was";

        read_only.reset();
        EXPECT_EQ(SignIn("ann").session_key, key);
        EXPECT_FALSE(IsWaiting());
        server_.reset();
        Restart();
        EXPECT_FALSE(server_->game_server().database().SetAsideAs()) << "the fresh file is sound";
        EXPECT_EQ(SignIn("ann").session_key, key);
        server_.reset();
    });
    EXPECT_TRUE(Contents(aside) == damaged);
}

}  // namespace
}  // namespace server

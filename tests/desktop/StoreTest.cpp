/*
 * Puts the SQLite store, and the Prefs on top of it, through exact round trips, kills, damaged
 * files, full disks and read-only folders, using real files in a temporary folder. Store and
 * Stored open a new store on each call, so they work with what is on disk rather than with what
 * another store holds in memory. LeaveAsAKill builds the state in which the last writes are still
 * only in SQLite's write-ahead log. The last test covers the lock that keeps a second game out of
 * a folder.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <limits>
#include <random>
#include <sstream>

#include "desktop/FolderLock.h"
#include "desktop/SqliteStore.h"
#include "drive/TempFolder.h"
#include "support/BadDisk.h"
#include "support/ChildProcess.h"

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string.
std::string Contents(const fs::path& file) { return (std::ostringstream() << std::ifstream(file).rdbuf()).str(); }

class StoreTest : public testing::Test {
protected:
    PrefValues Stored() { return SqliteStore(file_).ReadAll(); }
    void Store(const PrefChanges& changes) { ASSERT_TRUE(SqliteStore(file_).Write(changes)); }

    // The files as a kill after these writes leaves them.
    void LeaveAsAKill(const std::vector<PrefChanges>& writes) {
        // The files are copied while the store is open, because closing the last connection moves
        // the log into the database and deletes it. The copies take the originals' place only
        // after the store has closed.
        const fs::path log = file_.string() + "-wal", copy = folder_.Path() / "copy";
        {
            SqliteStore live(file_);
            live.ReadAll();
            for (const PrefChanges& changes : writes) ASSERT_TRUE(live.Write(changes));
            fs::copy_file(file_, copy);
            fs::copy_file(log, copy.string() + "-wal");
        }
        fs::rename(copy, file_);
        fs::rename(copy.string() + "-wal", log);
    }

    TempFolder folder_;
    // The characters ?, # and % have a meaning in SQLite's file URIs, so a path passed on
    // unescaped would open a file of another name.
    const fs::path file_ = folder_.Path() / "odd ?name#%41.db";
};

TEST_F(StoreTest, GivesBackEveryTypeExactly) {
    // The limits of each type, a key with SQL in it, an empty key and a string whose explicit
    // length of 6 keeps its zero byte: three single bytes and a syllable of three.
    const PrefValues values = {
        {"int", std::numeric_limits<int>::min()},
        {"long", std::numeric_limits<int64_t>::max()},
        {"float", 0.1f},
        {"infinite", -std::numeric_limits<float>::infinity()},
        {"double", 1.0 / 3},
        {"bool", true},
        {"'; DROP TABLE prefs; --", std::string("a\0\xff한", 6)},
        {"", std::string()},
    };
    Store({values.begin(), values.end()});
    Store({{"gone", 1}});
    Store({{"gone", std::nullopt}});
    EXPECT_EQ(Stored(), values);
    EXPECT_TRUE(fs::exists(file_));
}

TEST_F(StoreTest, HoldsWholeFramesWhenKilledAtRandomMoments) {
    constexpr size_t kKeys = 30;
    std::mt19937 random(1);
    int last_frame = 0;
    for (int round = 0; round < 40; ++round) {
        // The pipe tells the parent of the child's first commit, which closes the child's writing
        // end. Reading then meets the end of the file and returns 0.
        int first_commit[2];
        ASSERT_EQ(pipe(first_commit), 0);
        ChildProcess game([&] {
            Installed<SqliteStore> store(file_);
            Prefs::Load();
            // Goes on from the stored frame, so the numbers rise from round to round. Each frame
            // writes its number under every key, so a mixture of two frames would show.
            for (int frame = Prefs::GetInt("0") + 1;; ++frame) {
                for (size_t key = 0; key < kKeys; ++key) Prefs::SetInt(std::to_string(key), frame);
                Prefs::SetString("spans pages", std::string(20000, 'x') + std::to_string(frame));
                Prefs::Commit();
                if (first_commit[1] >= 0) close(std::exchange(first_commit[1], -1));
            }
        });
        // Until the parent closes its own copy of the writing end, the read below could never see
        // the end of the file.
        close(first_commit[1]);
        char nothing = 0;
        ASSERT_EQ(read(first_commit[0], &nothing, 1), 0);
        close(first_commit[0]);
        usleep(random() % 20000);
        game.Kill();

        PrefValues values = Stored();
        ASSERT_EQ(values.size(), kKeys + 1);
        const int frame = std::get<int>(values["0"]);
        for (size_t key = 0; key < kKeys; ++key) ASSERT_EQ(std::get<int>(values[std::to_string(key)]), frame);
        ASSERT_EQ(std::get<std::string>(values["spans pages"]).substr(20000), std::to_string(frame));
        // Each round waited for at least one commit, so the stored frame must be later than that
        // of the round before. An equal number would mean that a finished commit was lost.
        ASSERT_GT(frame, std::exchange(last_frame, frame));
    }
}

TEST_F(StoreTest, SetsEachDamagedFileAsideAndStartsFresh) {
    Store({{"COIN", 5}, {"DIAMOND", 7}, {"EXP", 9}});
    const std::string sound = Contents(file_);
    // One flipped bit that leaves every page well formed, yet puts a key out of order.
    std::string misordered = sound;
    misordered[misordered.rfind("DIAMOND")] ^= 0x04;  // "@IAMOND" sorts before "COIN"
    // Text that is no database, a file cut short, one with everything after its first 4096 bytes
    // overwritten, and the misordered one.
    const std::string kDamaged[] = {"not a database, though long enough to have been one", sound.substr(0, 5000),
                                    sound.substr(0, 4096) + std::string(sound.size() - 4096, '\x7f'), misordered};
    std::vector<fs::path> kept;
    for (const std::string& damaged : kDamaged) {
        std::ofstream(file_) << damaged;
        SqliteStore store(file_);
        EXPECT_TRUE(store.ReadAll().empty());
        ASSERT_TRUE(store.SetAsideAs());
        kept.push_back(*store.SetAsideAs());
        EXPECT_TRUE(store.Write({{"COIN", 6}}));
    }
    // Compared only after all the rounds, so that a file set aside later and written over an
    // earlier one would be noticed.
    for (size_t i = 0; i < kept.size(); ++i) EXPECT_TRUE(Contents(kept[i]) == kDamaged[i]) << kept[i];
    EXPECT_EQ(Stored(), (PrefValues{{"COIN", 6}}));
}

TEST_F(StoreTest, KeepsTheLastGoodStateOnAFullDiskAndCatchesUp) {
    Store({{"COIN", 5}, {"OLD", 1}});
    {
        Installed<SqliteStore> store(file_);
        std::optional<FullDisk> full(std::in_place);
        Prefs::Load();
        Prefs::SetInt("COIN", Prefs::GetInt("COIN") + 1);
        Prefs::DeleteKey("OLD");
        Prefs::Commit();
        // Read by a second store while the disk is still full: the file holds the old COIN and
        // OLD, though the Prefs already have 6 and no OLD.
        const PrefValues meanwhile = Stored();
        full.reset();
        EXPECT_TRUE(Prefs::IsFailing());
        EXPECT_EQ(meanwhile, (PrefValues{{"COIN", 5}, {"OLD", 1}}));

        // Nothing changes in these frames, so the commits themselves have to try the failed
        // changes again.
        for (int frame = 0; frame < 120; ++frame) Prefs::Commit();
        EXPECT_FALSE(Prefs::IsFailing());
    }
    EXPECT_EQ(Stored(), (PrefValues{{"COIN", 6}}));
}

TEST_F(StoreTest, ReadsFromAReadOnlyFolderAndWritesOnceItCan) {
    const std::string long_text(6000, 'x');
    const PrefValues kept = {{"COIN", 5}, {"EXP", 9}, {"LONG", long_text}};
    // Each leaves `kept` stored: closed, or killed with the last frames still in the log, which only closing empties.
    const std::pair<PrefChanges, std::vector<PrefChanges>> kStates[] = {
        {{kept.begin(), kept.end()}, {}},
        {{}, {{{"COIN", 1}, {"LONG", long_text}}, {{"COIN", 5}, {"EXP", 9}}}},
        {{{"COIN", 1}, {"OLD", 1}}, {{{"LONG", long_text}, {"OLD", std::nullopt}}, {{"COIN", 5}, {"EXP", 9}}}},
    };
    // In the third state the database alone says COIN 1 and OLD 1, and only the log removes OLD
    // and brings COIN to 5. A reader that passed over the log would give back stale values.
    for (const auto& [closed, killed] : kStates) {
        SCOPED_TRACE(killed.size());
        for (const auto& entry : fs::directory_iterator(folder_.Path())) fs::remove(entry);
        if (!closed.empty()) Store(closed);
        if (!killed.empty()) LeaveAsAKill(killed);
        RunInChild([&] {
            std::optional<ReadOnlyFolder> read_only(std::in_place, folder_.Path());
            SqliteStore store(file_);
            EXPECT_EQ(store.ReadAll(), kept);
            EXPECT_FALSE(store.SetAsideAs());
            EXPECT_FALSE(store.Write({{"COIN", 6}}));
            read_only.reset();
            EXPECT_TRUE(store.Write({{"COIN", 7}}));
        });
        // COIN is 7, and the refused 6 has left no trace.
        EXPECT_EQ(Stored(), (PrefValues{{"COIN", 7}, {"EXP", 9}, {"LONG", long_text}}));
    }
}

TEST_F(StoreTest, ReadsOnlyTheWholeTransactionsOfATornLog) {
    LeaveAsAKill({{{"COIN", 1}}, {{"COIN", 2}}});
    // The last write did not reach the disk whole.
    const fs::path log = file_.string() + "-wal";
    std::string torn = Contents(log);
    // Flips a bit in the log's last frame, so that its checksum fails. The write of COIN 2 is
    // void, and that of COIN 1 before it still counts.
    torn[torn.size() - 100] ^= 1;
    std::ofstream(log, std::ios::binary) << torn;
    RunInChild([&] {
        const ReadOnlyFolder read_only(folder_.Path());
        EXPECT_EQ(SqliteStore(file_).ReadAll(), (PrefValues{{"COIN", 1}}));
    });
    EXPECT_EQ(Stored(), (PrefValues{{"COIN", 1}})) << "as SQLite reads it";
}

TEST_F(StoreTest, KeepsADamagedFileInAReadOnlyFolderUntilItCanBeSetAside) {
    const std::string damaged = "not a database, though long enough to have been one";
    std::ofstream(file_) << damaged;
    const fs::path aside = file_.string() + ".damaged-1";
    RunInChild([&] {
        std::optional<ReadOnlyFolder> read_only(std::in_place, folder_.Path());
        SqliteStore store(file_);
        EXPECT_TRUE(store.ReadAll().empty());
        EXPECT_FALSE(store.Write({{"COIN", 6}}));
        EXPECT_EQ(store.SetAsideAs(), aside) << "where it goes, for the player to hear at once";
        EXPECT_TRUE(Contents(file_) == damaged) << "left as it was";
        read_only.reset();
        // The first write that the folder allows moves the damaged file to the name announced
        // before, then starts a fresh one.
        EXPECT_TRUE(store.Write({{"COIN", 7}}));
        EXPECT_EQ(store.SetAsideAs(), aside);
    });
    EXPECT_EQ(Contents(aside), damaged);
    EXPECT_EQ(Stored(), (PrefValues{{"COIN", 7}}));
}

TEST_F(StoreTest, AFolderTakesOneGameAtATime) {
    // None of these folders exists yet, so taking the lock has to create them.
    const fs::path data = folder_.Path() / "not/yet/made";
    std::optional<FolderLock> first(data);
    // The second attempt comes from the same process, so a lock that shuts out only other
    // processes would not pass.
    EXPECT_THROW(FolderLock{data}, std::runtime_error);
    first.reset();
    EXPECT_NO_THROW(FolderLock{data});
}

}  // namespace

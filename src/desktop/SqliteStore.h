#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "platform/Prefs.h"

struct sqlite3;

// The preferences as one SQLite table. A damaged file is moved aside, never overwritten.
class SqliteStore : public PrefStore {
public:
    explicit SqliteStore(std::filesystem::path file) : file_(std::move(file)) {}

    // Throws when a sound file exists and cannot be read, rather than hide the profile in it.
    PrefValues ReadAll() override;
    bool Write(const PrefChanges& changes) override;

    // Where ReadAll found a damaged file to belong. It is moved there at once, or by the first write that the disk
    // lets through; until then it stays where it was, and nothing is written.
    const std::optional<std::filesystem::path>& SetAsideAs() const { return set_aside_as_; }

private:
    struct Close {
        void operator()(sqlite3* database) const;
    };

    int Open(const char* parameters);
    int OpenForWriting();
    // What the file and its log hold, in memory, for a disk that refuses to let them be opened for writing.
    int OpenImage();
    int ReadRows(PrefValues& values);
    bool WriteRows(const PrefChanges& changes);
    // Whether the damaged file could be moved: a read-only folder keeps it where it is.
    bool SetAside();

    std::filesystem::path file_;
    std::optional<std::filesystem::path> set_aside_as_;
    bool damaged_ = false;  // and not yet moved
    std::unique_ptr<sqlite3, Close> database_;
};

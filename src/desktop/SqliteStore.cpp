/*
 * Keeps preferences as rows of key, type and text in a SQLite database. ReadAll opens the file for
 * writing, or else reads a memory image of the file and its log; on damage it renames the file and
 * returns no values. Write puts its changes into one transaction, on the open connection or a new
 * one. While damaged_ is set, Write must move the old file away before it opens anything.
 */
#include "desktop/SqliteStore.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <type_traits>

#include "desktop/SqliteLog.h"
#include "platform/Http.h"
#include "wire/DamagedFile.h"

namespace fs = std::filesystem;

namespace {

// With an exclusive lock the log needs no shared-memory file, so a full disk still lets the store open.
constexpr const char* kLockExclusively = "PRAGMA locking_mode = EXCLUSIVE";
constexpr const char* kSetUp =
    "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, type INTEGER NOT NULL, value TEXT NOT NULL) WITHOUT ROWID";

class Statement {
public:
    Statement(sqlite3* database, const char* sql) : status(sqlite3_prepare_v2(database, sql, -1, &handle_, nullptr)) {}
    Statement(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(handle_); }

    // False means the end or a failure; `status` tells which, and after a failed prepare it still
    // holds that error.
    bool NextRow() { return handle_ && (status = sqlite3_step(handle_)) == SQLITE_ROW; }
    int Int(int column) { return sqlite3_column_int(handle_, column); }

    std::string Text(int column) {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(handle_, column));
        return bytes ? std::string(bytes, sqlite3_column_bytes(handle_, column)) : "";
    }

    bool Run(std::initializer_list<std::string> parameters) {
        if (!handle_) return false;
        sqlite3_reset(handle_);
        for (int index = 1; const std::string& text : parameters) {
            sqlite3_bind_text64(handle_, index++, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        }
        return sqlite3_step(handle_) == SQLITE_DONE;
    }

private:
    // Must stay declared before `status`: members are initialised in that order, and a later
    // nullptr would wipe out the handle that preparing stores.
    sqlite3_stmt* handle_ = nullptr;

public:
    int status;
};

int Execute(sqlite3* database, const char* sql) { return sqlite3_exec(database, sql, nullptr, nullptr, nullptr); }

// Numbers are stored as their shortest exact text.
std::string ToText(const PrefValue& value) {
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

template <class Number>
std::optional<PrefValue> ParseNumber(const std::string& text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number: "12x" stops at the x, and an empty or out-of-range text
    // sets the error.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

// `type` is the value's index in PrefValue.
std::optional<PrefValue> FromText(int type, const std::string& text) {
    switch (type) {
        case 0: return ParseNumber<int>(text);
        case 1: return ParseNumber<int64_t>(text);
        case 2: return ParseNumber<float>(text);
        case 3: return ParseNumber<double>(text);
        case 4: return text == "true";
        case 5: return text;
        default: return std::nullopt;
    }
}

// A plain error is a table of another shape.
bool MeansDamage(int status) { return status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR; }

std::string UriOf(const fs::path& file, const char* parameters) {
    std::string uri = "file:";
    // A `?` or `#` in the path would otherwise end it early, and SQLite reads a space from %20,
    // not from a plus.
    for (const char c : file.string()) uri += c == ' ' ? "%20" : UrlEscape({&c, 1});
    return uri + '?' + parameters;
}

std::optional<std::string> Contents(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    return (std::ostringstream() << stream.rdbuf()).str();
}

}  // namespace

// SQLite refuses to close while statements live, so ReadRows and WriteRows keep theirs local,
// finalized before database_ is reset.
void SqliteStore::Close::operator()(sqlite3* database) const { sqlite3_close(database); }

PrefValues SqliteStore::ReadAll() {
    PrefValues values;
    std::error_code error;
    // Must be asked before opening, which creates a missing file.
    const bool is_new = !fs::exists(file_, error) || fs::is_empty(file_, error);
    int status = OpenForWriting();
    if (is_new) return values;

    const bool read_only = status != SQLITE_OK && !MeansDamage(status);
    if (read_only) status = OpenImage();
    if (status == SQLITE_OK) status = ReadRows(values);
    // The image lives in memory, so a later Write must not find it open: its changes would be lost
    // on closing.
    if (read_only || status != SQLITE_OK) database_.reset();

    if (MeansDamage(status)) {
        // The name is chosen once, so that if the move fails here, Write's later tries carry on
        // towards the same name.
        set_aside_as_ = wire::DamagedFileName(file_);
        damaged_ = true;
        SetAside();
        return {};
    }
    if (status != SQLITE_OK) throw std::runtime_error("cannot read " + file_.string() + ": " + sqlite3_errstr(status));
    return values;
}

bool SqliteStore::Write(const PrefChanges& changes) {
    // A fresh file begins only where the damaged one has moved away.
    if (damaged_ && !SetAside()) return false;
    if ((database_ || OpenForWriting() == SQLITE_OK) && WriteRows(changes)) return true;
    // Closing rolls back, and the next try finds the disk as it is then.
    database_.reset();
    return false;
}

int SqliteStore::Open(const char* parameters) {
    // The old connection goes first, as its exclusive lock would keep the new one out.
    database_.reset();
    sqlite3* database = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI;
    const int status = sqlite3_open_v2(UriOf(file_, parameters).c_str(), &database, flags, nullptr);
    // SQLite can hand back a connection even when opening fails, and that one needs closing too.
    database_.reset(database);
    return status == SQLITE_OK ? Execute(database, kLockExclusively) : status;
}

int SqliteStore::OpenImage() {
    database_.reset();
    const auto file = Contents(file_);
    if (!file) return SQLITE_CANTOPEN;
    std::error_code error;
    // A missing log counts as empty, but one that exists and cannot be opened fails the read,
    // since the file alone may be out of date.
    const auto log = fs::exists(file_.string() + "-wal", error) ? Contents(file_.string() + "-wal") : "";
    if (!log) return SQLITE_CANTOPEN;
    std::string image = WithLoggedPages(*file, *log);
    // A memory database has no log: the header's two bytes that ask for one would keep it from reading.
    constexpr size_t kJournalBytes = 18;
    // Bytes 18 and 19 must both be there, so a file shorter than 20 bytes stays as it is.
    if (image.size() > kJournalBytes + 1) image.replace(kJournalBytes, 2, "\x01\x01");

    sqlite3* database = nullptr;
    const int status = sqlite3_open_v2(":memory:", &database, SQLITE_OPEN_READWRITE, nullptr);
    database_.reset(database);
    if (status != SQLITE_OK) return status;
    // The database takes over this buffer and frees it with SQLite's own allocator, even if
    // deserializing fails, so it must come from there.
    auto* bytes = static_cast<unsigned char*>(sqlite3_malloc64(image.size()));
    if (!bytes) return SQLITE_NOMEM;
    std::copy(image.begin(), image.end(), bytes);
    constexpr unsigned kOwned = SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE;
    return sqlite3_deserialize(database, "main", bytes, image.size(), image.size(), kOwned);
}

int SqliteStore::OpenForWriting() {
    int status = Open("mode=rwc");
    if (status == SQLITE_OK) status = Execute(database_.get(), kSetUp);
    if (status != SQLITE_OK) database_.reset();
    return status;
}

int SqliteStore::ReadRows(PrefValues& values) {
    // A quick check misses keys out of order, which a bit flip can make and later writes then build upon.
    Statement check(database_.get(), "PRAGMA integrity_check(1)");
    if (!check.NextRow()) return check.status;
    if (check.Text(0) != "ok") return SQLITE_CORRUPT;

    Statement rows(database_.get(), "SELECT key, type, value FROM prefs");
    while (rows.NextRow()) {
        auto value = FromText(rows.Int(1), rows.Text(2));
        if (!value) return SQLITE_CORRUPT;
        values.emplace(rows.Text(0), std::move(*value));
    }
    // The loop also ends on an error, which must not let half the rows pass for all of them.
    return rows.status == SQLITE_DONE ? SQLITE_OK : rows.status;
}

bool SqliteStore::WriteRows(const PrefChanges& changes) {
    Statement put(database_.get(), "REPLACE INTO prefs VALUES (?, ?, ?)");
    Statement erase(database_.get(), "DELETE FROM prefs WHERE key = ?");
    if (Execute(database_.get(), "BEGIN IMMEDIATE") != SQLITE_OK) return false;
    for (const auto& [key, value] : changes) {
        // No value means the key is erased. The index is bound as text, say "2", which the
        // column's INTEGER affinity stores as the number 2. A failure leaves the transaction open
        // for Write to roll back by closing.
        if (!(value ? put.Run({key, std::to_string(value->index()), ToText(*value)}) : erase.Run({key}))) return false;
    }
    return Execute(database_.get(), "COMMIT") == SQLITE_OK;
}

bool SqliteStore::SetAside() {
    // The log goes along, lest a fresh file take its pages for its own.
    for (const char* part : {"", "-wal"}) {
        std::error_code error;
        // A part moved by an earlier try is no longer here, so a retry after the log's rename
        // failed goes on with the log.
        if (!fs::exists(file_.string() + part, error)) continue;
        fs::rename(file_.string() + part, set_aside_as_->string() + part, error);
        if (error) return false;
    }
    damaged_ = false;
    return true;
}

/*
 * Wraps one SQLite connection with cached statements, typed rows and transactions, and keeps
 * working in memory when the disk refuses. Check sorts SQLite's failures into damage, disk trouble
 * and the rest, and that sorting steers recovery: damage sets the file aside for a fresh one,
 * while disk trouble may move the data into a memory database. While waiting there, each Write
 * first tries to copy everything back to the file, and the destructor tries a last time. Whenever
 * the connection is replaced, the cached statements must go before it.
 */
#include "server/Database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <cctype>

#include "wire/DamagedFile.h"

namespace server {
namespace {

namespace fs = std::filesystem;
using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;
using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

// How long a statement waits for another connection's lock before it fails as busy.
constexpr int kBusyTimeoutMs = 2000;
// Each commit waited for the disk to have the log, one at a time, and no more than a few hundred a second went
// through. The log is now synced only at its checkpoints: a program that is killed loses nothing, and a machine that
// fails loses at most the last moments' changes, never the file's soundness.
constexpr char kSetUp[] = "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON;";

// The low byte of an extended code is its primary one: SQLITE_IOERR_WRITE is 778, and 778 & 0xff
// is 10, SQLITE_IOERR. A busy or locked database falls to the default, so it does not send the
// data into memory.
void Check(sqlite3* connection, int status) {
    if (status == SQLITE_OK || status == SQLITE_DONE) return;
    const std::string message = connection ? sqlite3_errmsg(connection) : sqlite3_errstr(status);
    switch (status & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: throw DamageError(message);
        case SQLITE_IOERR:
        case SQLITE_FULL:
        case SQLITE_CANTOPEN:
        case SQLITE_READONLY:
        case SQLITE_PERM: throw DiskError(message);
        default: throw DatabaseError(message);
    }
}

void Execute(sqlite3* connection, const char* sql) {
    Check(connection, sqlite3_exec(connection, sql, nullptr, nullptr, nullptr));
}

Connection Connect(const std::string& uri, int flags) {
    sqlite3* connection = nullptr;
    const int status = sqlite3_open_v2(uri.c_str(), &connection, flags | SQLITE_OPEN_URI, nullptr);
    // SQLite usually hands back a connection even when opening fails, and it must be closed all
    // the same. It is owned before Check can throw, and Check can still read its message.
    Connection owned(connection, sqlite3_close);
    Check(connection, status);
    sqlite3_busy_timeout(connection, kBusyTimeoutMs);
    return owned;
}

// Escapes what a URI would read as syntax: "a b?.db" becomes "file:a%20b%3F.db". A bare question
// mark would begin the parameters. The bytes are unsigned because isalnum is undefined for
// negative values.
std::string UriOf(const fs::path& file) {
    std::string uri = "file:";
    for (const unsigned char c : file.string()) {
        uri += std::isalnum(c) || std::string_view("/-._~").find(c) != std::string_view::npos
                   ? std::string(1, static_cast<char>(c))
                   : fmt::format("%{:02X}", c);
    }
    return uri;
}

Connection ConnectToFile(const fs::path& file) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    // Thrown as a DiskError, so that a directory that cannot be made is handled like a disk that
    // refuses the file.
    if (error) throw DiskError("cannot make " + file.parent_path().string() + ": " + error.message());
    return Connect(UriOf(file), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

// The file as the disk holds it, for a disk that lets it be read and nothing more. Changes still in the log would be
// missed, and then lost when this copy is saved over them.
Connection ConnectToImage(const fs::path& file) {
    std::error_code error;
    if (const auto log = fs::file_size(file.string() + "-wal", error); !error && log > 0) {
        throw DatabaseError(file.string() + " has changes in its log that this disk does not let be read");
    }
    // With immutable=1 SQLite takes no locks and looks for no log, so it creates nothing beside
    // the file.
    return Connect(UriOf(file) + "?immutable=1", SQLITE_OPEN_READONLY);
}

Connection InMemory() {
    Connection memory = Connect(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // This setting belongs to the connection and is not copied with the data, so each new
    // connection sets it again.
    Execute(memory.get(), "PRAGMA foreign_keys = ON");
    return memory;
}

void Backup(sqlite3* from, sqlite3* to) {
    sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
    if (!backup) throw DatabaseError(sqlite3_errmsg(to));
    // -1 copies all the pages in one step.
    const int step = sqlite3_backup_step(backup, -1);
    const int finish = sqlite3_backup_finish(backup);
    // The finish is content with a step that stopped short, busy or locked: only a step to the end made a copy.
    Check(to, step == SQLITE_DONE ? finish : step == SQLITE_OK ? SQLITE_ERROR : step);
}

// Asks for the first problem only. A sound database gives the single row "ok", and any other
// verdict is thrown as damage with that text as its message.
void CheckSound(sqlite3* connection) {
    sqlite3_stmt* prepared = nullptr;
    Check(connection, sqlite3_prepare_v2(connection, "PRAGMA integrity_check(1)", -1, &prepared, nullptr));
    const Statement statement(prepared, sqlite3_finalize);
    const int status = sqlite3_step(prepared);
    if (status != SQLITE_ROW) Check(connection, status);
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(prepared, 0));
    const std::string verdict = text ? text : "";
    if (verdict != "ok") throw DamageError(verdict);
}

int Bind(sqlite3_stmt* statement, int index, const Database::Value& value) {
    if (const auto* number = std::get_if<int64_t>(&value)) return sqlite3_bind_int64(statement, index, *number);
    if (const auto* number = std::get_if<double>(&value)) return sqlite3_bind_double(statement, index, *number);
    if (const auto* text = std::get_if<std::string>(&value)) {
        // SQLITE_STATIC makes SQLite read the text in place, so the value must stay alive until
        // the statement is reset. Run holds its parameters for that long.
        return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    return sqlite3_bind_null(statement, index);
}

Database::Value ReadColumn(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER: return int64_t{sqlite3_column_int64(statement, column)};
        case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
        case SQLITE_TEXT: {
            // The text is fetched before its size, since fetching may convert the value and change
            // the count. The size lets text with null bytes in it come through whole.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            return std::string(text, sqlite3_column_bytes(statement, column));
        }
        // NULL and blobs alike come back as null.
        default: return nullptr;
    }
}

}  // namespace

// A column of another type reads as 0, without conversion; an index past the last column throws.
int64_t Database::Row::Int(size_t column) const {
    const auto* number = std::get_if<int64_t>(&columns.at(column));
    return number ? *number : 0;
}

double Database::Row::Real(size_t column) const {
    const auto* number = std::get_if<double>(&columns.at(column));
    // SQLite may return a whole number as an integer, so 3 reads as 3.0 here; NULL and text read
    // as 0.
    return number ? *number : static_cast<double>(Int(column));
}

std::string Database::Row::Text(size_t column) const {
    const auto* text = std::get_if<std::string>(&columns.at(column));
    return text ? *text : std::string();
}

// IMMEDIATE takes the write lock at the start, so another writer is met here and not halfway
// through the work.
Database::Transaction::Transaction(Database& database) : database_(database) { database_.Run("BEGIN IMMEDIATE"); }

Database::Transaction::~Transaction() {
    sqlite3* connection = database_.connection_.get();
    // Autocommit is off only inside a transaction. After a commit, or when SQLite has itself
    // rolled back on an error, there is nothing left to undo. The result is ignored because a
    // destructor must not throw.
    if (!sqlite3_get_autocommit(connection)) sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Transaction::Commit() { database_.Run("COMMIT"); }

Database::Database(const fs::path& file, bool may_wait_in_memory)
    : file_(file), may_wait_(may_wait_in_memory), connection_(nullptr, sqlite3_close) {
    try {
        Open();
    } catch (const DiskError& refusal) {
        if (!may_wait_) throw;
        WaitInMemory(refusal);
    }
}

Database::~Database() {
    if (waiting_ && !TrySaving()) {
        fmt::print(stderr, "game server: what it took could not be saved to {}\n", file_.string());
    }
}

void Database::SaveIfWaiting() {
    if (waiting_) TrySaving();
}

// The work may run twice: when the disk refuses, its first run is rolled back and it runs again on
// the copy in memory. It must therefore leave no effect outside the database that a second run
// would double.
void Database::Write(const std::function<void()>& work) {
    SaveIfWaiting();
    try {
        Transact(work);
    } catch (const DiskError& refusal) {
        // Once already waiting, the failure came from the memory database, and another move there
        // would not help.
        if (!may_wait_ || waiting_) throw;
        WaitInMemory(refusal);
        Transact(work);
    }
}

void Database::RunScript(const char* sql) { Execute(connection_.get(), sql); }

// Reads all rows before it returns, so no statement is left open between calls. The SQL must be a
// single statement, as only the first would be prepared.
std::vector<Database::Row> Database::Run(const char* sql, Parameters parameters) {
    sqlite3_stmt* prepared = Prepared(sql);
    const auto reset = [](sqlite3_stmt* statement) {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    };
    // Ready for the next run, however this one ends.
    const std::unique_ptr<sqlite3_stmt, decltype(reset)> ready(prepared, reset);

    int index = 0;
    // SQLite numbers parameters from 1 but columns from 0, hence the increment before use.
    for (const Value& value : parameters) Check(Bind(prepared, ++index, value));

    std::vector<Row> rows;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(prepared)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(prepared); ++column) {
            row.columns.push_back(ReadColumn(prepared, column));
        }
    }
    // The loop ends on the first status that is not a row: SQLITE_DONE passes, and an error throws
    // away the rows read so far.
    Check(status);
    return rows;
}

std::optional<Database::Row> Database::First(const char* sql, Parameters parameters) {
    std::vector<Row> rows = Run(sql, parameters);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
}

void Database::Connect(Connection connection) {
    // Statements belong to the old connection, and sqlite3_close refuses to close one that still
    // has any.
    statements_.clear();
    connection_ = std::move(connection);
}

sqlite3_stmt* Database::Prepared(const char* sql) {
    const auto found = statements_.find(sql);
    if (found != statements_.end()) return found->second.get();
    sqlite3_stmt* prepared = nullptr;
    // PERSISTENT tells SQLite that the statement will be kept for long and used often.
    Check(sqlite3_prepare_v3(connection_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &prepared, nullptr));
    Statement statement(prepared, sqlite3_finalize);
    return statements_.emplace(sql, std::move(statement)).first->second.get();
}

void Database::Open() {
    try {
        OpenFile();
    } catch (const DamageError& damage) {
        // Closes the damaged file before it is renamed. OpenFile then creates a new one, and
        // damage found a second time is passed on to the caller.
        Connect({nullptr, sqlite3_close});
        SetAside(damage);
        OpenFile();
    }
}

void Database::OpenFile() {
    Connect(ConnectToFile(file_));
    RunScript(kSetUp);
    CheckSound(connection_.get());
}

void Database::SetAside(const DamageError& damage) {
    // The name is chosen once and kept, so the one settled on in WaitInMemory is the one that
    // TrySaving later gives the file.
    if (!set_aside_as_) set_aside_as_ = wire::DamagedFileName(file_);
    const fs::path aside = *set_aside_as_;
    // The log goes with the file, lest a fresh file take up its pages.
    for (const char* part : {"", "-wal"}) {
        std::error_code error;
        fs::rename(file_.string() + part, aside.string() + part, error);
        // The file itself must move, or a fresh one could not take its place. A missing log is no
        // failure.
        if (error && (*part == '\0' || error != std::errc::no_such_file_or_directory)) {
            throw DiskError("cannot set the damaged " + file_.string() + " aside: " + error.message());
        }
    }
    std::error_code error;
    // The shared-memory index describes the old log, and SQLite builds a new one when it needs it.
    fs::remove(file_.string() + "-shm", error);
    fmt::print(stderr, "game server: {} was damaged ({}); it is kept as {}\n", file_.string(), damage.what(),
               aside.string());
}

// Switches to a memory database filled from the file as far as it can be read. The new connection
// replaces the old one only after the copy has succeeded and passed its check; anything but damage
// is thrown on, and the old connection stays.
void Database::WaitInMemory(const DiskError& refusal) {
    fmt::print(stderr, "game server: cannot save to {} ({}); what it takes waits in memory\n", file_.string(),
               refusal.what());
    Connection memory = InMemory();
    try {
        CopyFile(memory.get());
        CheckSound(memory.get());
    } catch (const DamageError&) {
        // A damaged copy is thrown away whole and an empty database started. The file cannot be
        // renamed while the disk refuses, so the flag leaves that to TrySaving.
        memory = InMemory();
        damaged_in_place_ = true;
        if (!set_aside_as_) set_aside_as_ = wire::DamagedFileName(file_);
    }
    Connect(std::move(memory));
    waiting_ = true;
}

void Database::CopyFile(sqlite3* memory) {
    // The connection in use reads the log as well, unless it is the trouble.
    if (connection_) {
        try {
            return Backup(connection_.get(), memory);
        } catch (const DiskError&) {
        }
    }
    std::error_code error;
    const auto size = fs::file_size(file_, error);
    // No file, or an empty one, means that there is nothing to copy and the memory database stays
    // empty. Other errors go on to the open below, which reports them.
    if (error == std::errc::no_such_file_or_directory || (!error && size == 0)) return;
    Backup(ConnectToImage(file_).get(), memory);
}

bool Database::TrySaving() {
    try {
        if (damaged_in_place_) SetAside(DamageError("found while the disk refused"));
        // Cleared only once the rename has succeeded; if it throws, the next attempt begins with
        // it again.
        damaged_in_place_ = false;
        Connection file = ConnectToFile(file_);
        Execute(file.get(), kSetUp);
        // Copies the whole database over what the file holds. A failure here leaves the memory
        // connection in use and waiting_ set, so nothing taken is lost and the next Write tries
        // again.
        Backup(connection_.get(), file.get());
        Connect(std::move(file));
        waiting_ = false;
        fmt::print(stderr, "game server: saved to {} again\n", file_.string());
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void Database::Transact(const std::function<void()>& work) {
    // If the work or the commit throws, the destructor rolls back whatever is still open.
    Transaction transaction(*this);
    work();
    transaction.Commit();
}

void Database::Check(int status) const { server::Check(connection_.get(), status); }

}  // namespace server

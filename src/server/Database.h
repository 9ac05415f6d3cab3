#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

struct DatabaseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The disk refused: full, read-only or failing.
struct DiskError : DatabaseError {
    using DatabaseError::DatabaseError;
};

struct DamageError : DatabaseError {
    using DatabaseError::DatabaseError;
};

// The server's SQLite file. SQL is always a literal; values reach it only as bound parameters.
// A damaged file is set aside as FILE.damaged-N at opening, and a fresh one begun.
class Database {
public:
    using Value = std::variant<std::nullptr_t, int64_t, double, std::string>;
    using Parameters = std::initializer_list<Value>;

    // NULL reads as 0 or as the empty text.
    struct Row {
        std::vector<Value> columns;

        int64_t Int(size_t column) const;
        double Real(size_t column) const;
        std::string Text(size_t column) const;
    };

    // Rolls back unless it was committed.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        ~Transaction();

        void Commit();

    private:
        Database& database_;
    };

    // Throws DiskError when the disk refuses, unless the database may wait in memory: then it goes on with a copy of
    // what the file holds, and writes it all back once the disk takes it.
    explicit Database(const std::filesystem::path& file, bool may_wait_in_memory = false);
    ~Database();

    // Runs `work` as one transaction. Where the disk refuses and the database may wait, `work` runs again in memory.
    void Write(const std::function<void()>& work);

    // Runs several statements that take no parameters.
    void RunScript(const char* sql);

    std::vector<Row> Run(const char* sql, Parameters parameters = {});
    std::optional<Row> First(const char* sql, Parameters parameters = {});

    // Whether what it holds waits in memory for the disk. Safe to ask from any thread.
    bool IsWaiting() const { return waiting_; }
    // Tries to write what waits in memory to the file; every write tries it first as well.
    void SaveIfWaiting();
    // Where a damaged file belongs. It is moved there at opening, or by the first save that the disk lets through.
    const std::optional<std::filesystem::path>& SetAsideAs() const { return set_aside_as_; }

private:
    using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    // The statements prepared on the connection before are let go.
    void Connect(Connection connection);
    // Kept for the next run of the same SQL, since preparing took as long as running.
    sqlite3_stmt* Prepared(const char* sql);
    void Open();
    void OpenFile();
    void SetAside(const DamageError& damage);
    void WaitInMemory(const DiskError& refusal);
    void CopyFile(sqlite3* memory);
    bool TrySaving();
    void Transact(const std::function<void()>& work);
    void Check(int status) const;

    const std::filesystem::path file_;
    const bool may_wait_;
    Connection connection_;
    std::unordered_map<std::string, Statement> statements_;  // after the connection, so that they go first
    std::atomic<bool> waiting_ = false;
    // A damaged file that the disk would not let be set aside: it still must be, before the first save.
    bool damaged_in_place_ = false;
    std::optional<std::filesystem::path> set_aside_as_;
};

}  // namespace server

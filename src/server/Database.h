#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace server {

struct DatabaseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The server's SQLite file. SQL is always a literal; values reach it only as bound parameters.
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

    explicit Database(const std::filesystem::path& file);

    // Runs several statements that take no parameters.
    void RunScript(const char* sql);

    std::vector<Row> Run(const char* sql, Parameters parameters = {});
    std::optional<Row> First(const char* sql, Parameters parameters = {});

private:
    void Check(int status) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace server

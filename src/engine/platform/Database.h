#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/platform/DatabaseError.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// A connection to an SQLite file, which is created if need be. Failures are thrown as DatabaseError.
class Database {
public:
    // SQLite stores NaN as NULL, so NULL reads back as NaN.
    using Cell = std::variant<std::int64_t, double, std::string>;
    using Row = std::vector<Cell>;

    explicit Database(const std::filesystem::path& path);

    // Runs one statement, which stays compiled for the next time.
    std::vector<Row> Run(const std::string& sql, const Row& parameters = {});
    // For a statement whose text is different every time.
    void RunOnce(const std::string& sql);
    void CheckIntegrity();

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt* Compile(const std::string& sql);
    void Check(int result) const;

    std::unique_ptr<sqlite3, Closer> connection;
    std::map<std::string, std::unique_ptr<sqlite3_stmt, Closer>> statements;
};

} // namespace engine

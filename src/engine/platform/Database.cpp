/*
 * Runs SQL on one SQLite connection and turns rows into variants and failures into exceptions. Run
 * takes its statement from a cache keyed by the SQL text, binds the parameters, steps through the
 * rows and leaves the statement compiled for the next call. SQLite's result codes pass through
 * Check, which sorts them by cause.
 */
#include "engine/platform/Database.h"

#include <limits>

#include <sqlite3.h>

namespace engine {
namespace {

int BindCell(sqlite3_stmt* statement, int index, const Database::Cell& cell) {
    if (const auto* integer = std::get_if<std::int64_t>(&cell)) {
        return sqlite3_bind_int64(statement, index, *integer);
    }
    if (const auto* real = std::get_if<double>(&cell)) {
        return sqlite3_bind_double(statement, index, *real);
    }
    const auto& text = std::get<std::string>(cell);
    // SQLite keeps the pointer, not a copy, so the text must stay unchanged until stepping is
    // over. Run's parameters do.
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

Database::Cell ReadCell(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return static_cast<std::int64_t>(sqlite3_column_int64(statement, column));
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, column);
    case SQLITE_NULL:
        return std::numeric_limits<double>::quiet_NaN();
    default:
        // The text is fetched before its length, since fetching may convert the value and change
        // the byte count.
        const unsigned char* text = sqlite3_column_text(statement, column);
        return std::string(text, text + sqlite3_column_bytes(statement, column));
    }
}

} // namespace

void Database::Closer::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

void Database::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Database::Database(const std::filesystem::path& path) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(path.c_str(), &opened);
    // Even a failed open usually yields a handle. Owning it before the check lets Check read its
    // message and gets it closed when the constructor throws.
    connection.reset(opened);
    Check(result);
    // Closing must not write: the file may have turned out to be damaged.
    Check(sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr));
}

std::vector<Database::Row> Database::Run(const std::string& sql, const Row& parameters) {
    sqlite3_stmt* statement = Compile(sql);
    // A statement that has been stepped refuses new bindings until it is reset. The result is
    // ignored because it only repeats the failure of the previous run.
    sqlite3_reset(statement);
    int index = 0;
    for (const Cell& parameter : parameters) {
        // SQLite counts parameters from 1, hence the increment before use.
        Check(BindCell(statement, ++index, parameter));
    }

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            row.push_back(ReadCell(statement, column));
        }
    }
    Check(result);
    return rows;
}

void Database::RunOnce(const std::string& sql) {
    Check(sqlite3_exec(connection.get(), sql.c_str(), nullptr, nullptr, nullptr));
}

void Database::CheckIntegrity() {
    // A sound file answers with a single row holding "ok"; otherwise the rows describe the
    // problems.
    if (Run("PRAGMA integrity_check") != std::vector<Row>{{"ok"}}) {
        throw DatabaseError("the integrity check failed", DatabaseError::Cause::DAMAGE);
    }
}

sqlite3_stmt* Database::Compile(const std::string& sql) {
    // If compiling throws, the entry stays null and the next call tries again.
    auto& statement = statements[sql];
    if (!statement) {
        sqlite3_stmt* compiled = nullptr;
        Check(sqlite3_prepare_v2(connection.get(), sql.c_str(), -1, &compiled, nullptr));
        statement.reset(compiled);
    }
    return statement.get();
}

void Database::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_DONE) {
        return;
    }
    using Cause = DatabaseError::Cause;
    // The statements are fixed, so a plain error means that the file's tables are not ours.
    const bool damage = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    // A full disk gives NO_ROOM; whatever is left, such as an I/O error or a locked file, counts
    // as DISK.
    const Cause cause = damage ? Cause::DAMAGE : result == SQLITE_FULL ? Cause::NO_ROOM : Cause::DISK;
    throw DatabaseError(sqlite3_errmsg(connection.get()), cause);
}

} // namespace engine

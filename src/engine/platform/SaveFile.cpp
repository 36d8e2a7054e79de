#include "engine/platform/SaveFile.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/platform/Database.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* WRITE_AHEAD_LOG = "-wal";

SavedValue FromCell(const Database::Cell& cell) {
    using Limits = std::numeric_limits<int>;
    if (const auto* integer = std::get_if<std::int64_t>(&cell)) {
        return static_cast<int>(std::clamp<std::int64_t>(*integer, Limits::min(), Limits::max()));
    }
    if (const auto* real = std::get_if<double>(&cell)) {
        return static_cast<float>(*real);
    }
    return std::get<std::string>(cell);
}

Database::Cell ToCell(const SavedValue& value) {
    return std::visit([](const auto& held) { return Database::Cell(held); }, value);
}

fs::path FreeNameBeside(const fs::path& path) {
    for (int number = 1;; ++number) {
        fs::path name = fmt::format("{}.damaged-{}", path.string(), number);
        if (!fs::exists(name)) {
            return name;
        }
    }
}

} // namespace

SaveFile::SaveFile(fs::path path) : path(std::move(path)) {}

SaveFile::~SaveFile() = default;

SaveFile::Contents SaveFile::Read() {
    try {
        return ReadChecked();
    } catch (const DatabaseError& error) {
        if (!error.IsDamage()) {
            throw;
        }
        SetAside();
        return {};
    }
}

SaveFile::Contents SaveFile::ReadChecked() {
    Open();
    database->CheckIntegrity();
    Contents contents;
    if (database->Run("SELECT name FROM sqlite_schema").empty()) {
        return contents;
    }
    for (const Database::Row& row : database->Run("SELECT CAST(key AS TEXT), value FROM preferences")) {
        if (const auto* key = std::get_if<std::string>(&row.front())) {
            contents.values[*key] = FromCell(row.back());
        }
    }
    contents.revision = std::get<std::int64_t>(database->Run("PRAGMA user_version").at(0).at(0));
    return contents;
}

void SaveFile::Write(const SavedValues& values, const SavedKeys& changed, std::int64_t revision) {
    try {
        if (!database) {
            Open();
        }
        database->Run("BEGIN");
        if (behind) {
            WriteAll(values);
        } else {
            WriteChanged(values, changed);
        }
        database->RunOnce(fmt::format("PRAGMA user_version = {}", revision));
        database->Run("COMMIT");
        behind = false;
    } catch (const DatabaseError& error) {
        // Closing rolls back, and a fresh connection notices a disk that has become writable again.
        database.reset();
        behind = true;
        if (error.IsDamage()) {
            SetAside();
        }
        throw;
    }
}

void SaveFile::WriteAll(const SavedValues& values) {
    database->Run("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    database->Run("DELETE FROM preferences");
    for (const auto& [key, value] : values) {
        Put(key, value);
    }
}

void SaveFile::WriteChanged(const SavedValues& values, const SavedKeys& changed) {
    for (const std::string& key : changed) {
        if (const auto found = values.find(key); found != values.end()) {
            Put(key, found->second);
        } else {
            database->Run("DELETE FROM preferences WHERE key = ?", {key});
        }
    }
}

void SaveFile::Put(const std::string& key, const SavedValue& value) {
    database->Run("REPLACE INTO preferences VALUES (?, ?)", {key, ToCell(value)});
}

void SaveFile::Sync() {
    if (database) {
        database->Run("PRAGMA wal_checkpoint(TRUNCATE)");
    }
}

void SaveFile::Open() {
    database = std::make_unique<Database>(path);
    // Nobody else reads the file, and a commit that doesn't wait for the disk fits into any frame.
    database->Run("PRAGMA locking_mode = EXCLUSIVE");
    database->Run("PRAGMA journal_mode = WAL");
    database->Run("PRAGMA synchronous = NORMAL");
}

void SaveFile::SetAside() {
    database.reset();
    const fs::path aside = FreeNameBeside(path);
    std::error_code error;
    fs::rename(path.string() + WRITE_AHEAD_LOG, aside.string() + WRITE_AHEAD_LOG, error);
    fs::rename(path, aside, error);
    if (error) {
        throw DatabaseError("it is damaged and cannot be set aside: " + error.message(), false);
    }
    Log::Warning("{} was damaged and is kept as {}", path.filename().string(), aside.filename().string());
}

} // namespace engine

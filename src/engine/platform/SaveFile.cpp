#include "engine/platform/SaveFile.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/platform/Database.h"
#include "engine/platform/SaveDigest.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* WRITE_AHEAD_LOG = "-wal";
// Marks a file whose values carry a digest; one written before that holds 0 here.
constexpr std::int64_t DIGESTED = 0x43475331;
// Past this size the journal is moved into the file and emptied.
constexpr std::uintmax_t JOURNAL_SIZE_LIMIT = 64 * 1024;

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
        std::error_code error;
        if (!fs::exists(fs::symlink_status(name, error)) && !fs::exists(name.string() + WRITE_AHEAD_LOG)) {
            return name;
        }
    }
}

std::int64_t Number(Database& database, const std::string& pragma) {
    return std::get<std::int64_t>(database.Run(pragma).at(0).at(0));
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
        Log::Warning("{} is damaged: {}", path.filename().string(), error.what());
        SetAside();
        return {.damaged = true};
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
    contents.revision = Number(*database, "PRAGMA user_version");
    const std::int64_t format = Number(*database, "PRAGMA application_id");
    if (format == 0) {
        return contents;
    }
    if (format != DIGESTED ||
        database->Run("SELECT sha256 FROM digest") !=
            std::vector<Database::Row>{{DigestOf(contents.values, contents.revision)}}) {
        throw DatabaseError("its values don't match their digest", DatabaseError::Cause::DAMAGE);
    }
    return contents;
}

void SaveFile::Write(const SavedValues& values, const SavedKeys& changed, std::int64_t revision,
                     const std::string& digest) {
    unsaved.insert(changed.begin(), changed.end());
    try {
        if (!database) {
            Open();
        }
        database->Run("BEGIN");
        if (behind) {
            WriteAll(values);
        } else {
            WriteChanged(values, unsaved);
        }
        database->RunOnce(fmt::format("PRAGMA user_version = {}", revision));
        database->Run("CREATE TABLE IF NOT EXISTS digest (sha256 TEXT)");
        database->Run("DELETE FROM digest");
        database->Run("INSERT INTO digest VALUES (?)", {digest});
        database->RunOnce(fmt::format("PRAGMA application_id = {}", DIGESTED));
        database->Run("COMMIT");
        behind = false;
        unsaved.clear();
    } catch (const DatabaseError& error) {
        // Closing rolls back, and a fresh connection notices a disk that has become writable again.
        database.reset();
        if (error.IsDamage()) {
            SetAside();
        }
        throw;
    }
    Checkpoint(JOURNAL_SIZE_LIMIT);
}

void SaveFile::Sync() {
    Checkpoint(0);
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

// The commit is safe in the journal already. Once the journal has grown, moving it into the file and
// emptying it keeps it small; where the disk has no room for that, the next commit tries again.
void SaveFile::Checkpoint(std::uintmax_t journalLimit) {
    std::error_code absent;
    const std::uintmax_t journal = fs::file_size(path.string() + WRITE_AHEAD_LOG, absent);
    if (!database || absent || journal <= journalLimit) {
        return;
    }
    try {
        database->Run("PRAGMA wal_checkpoint(TRUNCATE)");
    } catch (const DatabaseError& error) {
        database.reset();
        if (error.IsDamage()) {
            SetAside();
            behind = true;
        }
    }
}

void SaveFile::Open() {
    database = std::make_unique<Database>(path);
    // Nobody else reads the file. Each commit waits for the disk, for it may hold what the player paid for.
    database->Run("PRAGMA locking_mode = EXCLUSIVE");
    database->Run("PRAGMA journal_mode = WAL");
    database->Run("PRAGMA synchronous = FULL");
    // Should a checkpoint ever leave the journal whole, it is cut back to this once it is reused.
    database->RunOnce(fmt::format("PRAGMA journal_size_limit = {}", JOURNAL_SIZE_LIMIT));
}

void SaveFile::SetAside() {
    database.reset();
    behind = true;
    const fs::path aside = FreeNameBeside(path);
    const fs::path journal = path.string() + WRITE_AHEAD_LOG;
    std::error_code error;
    // A journal left where the file was would be applied to the new one.
    const bool hasJournal = fs::exists(fs::symlink_status(journal, error));
    error.clear();
    if (hasJournal) {
        fs::rename(journal, aside.string() + WRITE_AHEAD_LOG, error);
    }
    if (!error) {
        fs::rename(path, aside, error);
    }
    if (error) {
        throw DatabaseError("it is damaged and cannot be set aside: " + error.message(),
                            DatabaseError::Cause::DISK);
    }
    Log::Warning("{} was damaged and is kept as {}", path.filename().string(), aside.filename().string());
}

} // namespace engine

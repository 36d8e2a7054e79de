#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

namespace engine {

class Database;

using SavedValue = std::variant<int, float, std::string>;
using SavedValues = std::map<std::string, SavedValue, std::less<>>;
using SavedKeys = std::set<std::string, std::less<>>;

// One SQLite file of saved values, stamped with the number of the commit that last wrote it and a digest
// of what it holds. Each commit reaches the disk before it returns, and leaves no journal behind. Failures
// are thrown as DatabaseError.
class SaveFile {
public:
    struct Contents {
        SavedValues values;
        // 0 for a file that was never written.
        std::int64_t revision = 0;
        // It was damaged, and has been set aside.
        bool damaged = false;
    };

    explicit SaveFile(std::filesystem::path path);
    ~SaveFile();

    const std::filesystem::path& Path() const { return path; }

    // A damaged file is set aside under another name, and reads as never written.
    Contents Read();
    // Writes the changed keys in one transaction, with those of earlier writes that failed, or all of them
    // if the file has fallen behind. `digest` is DigestOf the values and the revision.
    void Write(const SavedValues& values, const SavedKeys& changed, std::int64_t revision,
               const std::string& digest);
    // Has the next write replace everything.
    void MarkBehind() { behind = true; }
    bool IsBehind() const { return behind || !unsaved.empty(); }
    // Moves the file and its journal to a free name beside it, where they are kept.
    void SetAside();
    // Leaves everything in the file itself, and no journal beside it.
    void Sync();

private:
    Contents ReadChecked();
    void WriteAll(const SavedValues& values);
    void WriteChanged(const SavedValues& values, const SavedKeys& changed);
    void Put(const std::string& key, const SavedValue& value);
    // Empties the journal into the file if it is larger than `journalLimit`.
    void Checkpoint(std::uintmax_t journalLimit);
    void Open();

    std::filesystem::path path;
    std::unique_ptr<Database> database;
    bool behind = false;
    // The keys changed since the file last took a write.
    SavedKeys unsaved;
};

} // namespace engine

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

// One SQLite file of saved values, stamped with the number of the commit that last wrote it.
// Failures are thrown as DatabaseError.
class SaveFile {
public:
    struct Contents {
        SavedValues values;
        // 0 for a file that was never written.
        std::int64_t revision = 0;
    };

    explicit SaveFile(std::filesystem::path path);
    ~SaveFile();

    const std::filesystem::path& Path() const { return path; }

    // A damaged file is set aside under another name, and reads as never written.
    Contents Read();
    // Writes the changed keys in one transaction, or all of them if the file has fallen behind.
    void Write(const SavedValues& values, const SavedKeys& changed, std::int64_t revision);
    // Has the next write replace everything. A failed write does this by itself.
    void MarkBehind() { behind = true; }
    bool IsBehind() const { return behind; }
    // Waits until what was written would survive a power cut.
    void Sync();

private:
    Contents ReadChecked();
    void WriteAll(const SavedValues& values);
    void WriteChanged(const SavedValues& values, const SavedKeys& changed);
    void Put(const std::string& key, const SavedValue& value);
    void Open();
    void SetAside();

    std::filesystem::path path;
    std::unique_ptr<Database> database;
    bool behind = false;
};

} // namespace engine

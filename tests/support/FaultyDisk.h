#pragma once

#include <cstdint>
#include <limits>
#include <set>
#include <string>

namespace engine {

// Puts every database file that is opened while it lives on a disk that a test controls: one that holds
// only so many bytes, one whose writes all fail, or one that has become read-only. Reads always work.
class FaultyDisk {
public:
    // READ_ONLY is a folder whose rights were taken or whose disk was mounted again read-only: open files
    // refuse writes, files open for reading only, and none can be made or removed.
    enum class Fault { NONE, FULL, BROKEN, READ_ONLY };

    static constexpr std::uintmax_t UNLIMITED = std::numeric_limits<std::uintmax_t>::max();

    FaultyDisk();
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;
    ~FaultyDisk();

    // Writes that would make the files together larger than this fail as on a full disk.
    void LimitTo(std::uintmax_t bytes);
    // Leaves as much room as the files take now.
    void FillUp() { LimitTo(Used()); }
    // Makes every write fail as `fault` has it, until Fail(NONE).
    void Fail(Fault fault);

    // The bytes that the files take now.
    std::uintmax_t Used() const;
    // The most they ever took.
    std::uintmax_t MostUsed() const;
    // The writes refused so far.
    int Refused() const;
    // The names of the files with writes that no sync has yet made sure of.
    std::set<std::string> Unsynced() const;
};

} // namespace engine

#pragma once

#include <array>

#include "engine/platform/DatabaseError.h"
#include "engine/platform/SaveFile.h"

namespace engine {

// What keeps the progress from being saved, while it lasts.
enum class SaveTrouble { NONE, NO_ROOM, DISK };

// The save and its spare copy. Every commit goes to both in turn, so whichever of them is damaged
// or cut short, the other still has everything.
class SaveFolder {
public:
    static constexpr const char* SAVE_NAME = "progress.db";
    static constexpr const char* SPARE_NAME = "progress.spare.db";

    explicit SaveFolder(const std::filesystem::path& folder);

    // Gives the newest sound copy's values and mends the other from it. A spare that can't be opened is
    // set aside and made again. Throws FatalError if the save itself can't be opened: starting afresh
    // would later overwrite good progress.
    SavedValues Load();
    // False if a copy couldn't be written, which is logged. Any later commit makes up for it.
    bool Commit(const SavedValues& values, const SavedKeys& changed);
    // Leaves each copy in a single file: for quitting.
    void Sync();

    SaveTrouble Trouble() const { return trouble; }
    // Load found progress, but none that could be read, and started afresh.
    bool StartedAfresh() const { return startedAfresh; }

private:
    void ReportFailure(const SaveFile& file, const DatabaseError& error);

    std::array<SaveFile, 2> files;
    std::int64_t revision = 0;
    SaveTrouble trouble = SaveTrouble::NONE;
    bool startedAfresh = false;
};

} // namespace engine

#pragma once

#include <array>

#include "engine/platform/SaveFile.h"

namespace engine {

// The save and its spare copy. Every commit goes to both in turn, so whichever of them is damaged
// or cut short, the other still has everything.
class SaveFolder {
public:
    static constexpr const char* SAVE_NAME = "progress.db";
    static constexpr const char* SPARE_NAME = "progress.spare.db";

    explicit SaveFolder(const std::filesystem::path& folder);

    // Gives the newest sound copy's values and mends the other from it. Throws FatalError if a
    // file can't be opened at all: starting afresh would later overwrite good progress.
    SavedValues Load();
    // False if a copy couldn't be written, which is logged. Any later commit makes up for it.
    bool Commit(const SavedValues& values, const SavedKeys& changed);
    void Sync();

private:
    void ReportFailure(const SaveFile& file, const std::exception& error);

    std::array<SaveFile, 2> files;
    std::int64_t revision = 0;
    bool failing = false;
};

} // namespace engine

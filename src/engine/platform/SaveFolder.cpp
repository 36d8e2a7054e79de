/*
 * Keeps two SaveFiles in step under one revision number. Load takes the values of the copy with
 * the highest revision, marks a copy that is new or differs, and commits at once to mend it.
 * Commit raises the revision and writes to both files in turn, so a failure of one doesn't keep
 * the other from being written. Load must come first, since it sets the revision that later
 * commits count on from.
 */
#include "engine/platform/SaveFolder.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/FatalError.h"
#include "engine/base/Log.h"
#include "engine/platform/SaveDigest.h"

namespace engine {
namespace {

FatalError Unopened(const SaveFile& file, const std::exception& error) {
    return FatalError(
        fmt::format("Cannot open the save {} ({}). Check its permissions and the free disk space.",
                    file.Path().string(), error.what()));
}

SaveFile::Contents ReadOrRefuse(SaveFile& file) {
    try {
        return file.Read();
    } catch (const DatabaseError& error) {
        throw Unopened(file, error);
    }
}

// The spare only ever holds a copy, so one that can't be opened is made again rather than stop the game.
SaveFile::Contents ReadOrReplace(SaveFile& file) {
    try {
        return file.Read();
    } catch (const DatabaseError& error) {
        Log::Warning("{} cannot be opened ({})", file.Path().filename().string(), error.what());
        try {
            file.SetAside();
        } catch (const DatabaseError& stuck) {
            throw Unopened(file, stuck);
        }
        // With no values and revision 0, it is marked in Load and written anew in full.
        return {.damaged = true};
    }
}

} // namespace

SaveFolder::SaveFolder(const std::filesystem::path& folder)
    : files{SaveFile(folder / SAVE_NAME), SaveFile(folder / SPARE_NAME)} {}

SavedValues SaveFolder::Load() {
    const std::array contents{ReadOrRefuse(files[0]), ReadOrReplace(files[1])};
    // With revisions 7 and 8 the second is taken; on a tie the first, which is the save itself.
    const SaveFile::Contents& newest = *std::ranges::max_element(contents, {}, &SaveFile::Contents::revision);
    for (std::size_t i = 0; i < files.size(); ++i) {
        // A new file is marked even when both are empty, because only a full write creates the
        // table that later writes of single keys need.
        if (contents[i].revision <= 0 || contents[i].values != newest.values) {
            files[i].MarkBehind();
        }
    }
    startedAfresh = newest.revision <= 0 && std::ranges::any_of(contents, &SaveFile::Contents::damaged);
    if (startedAfresh) {
        Log::Error(
            "No copy of the progress could be read; the game starts afresh, and keeps the damaged files");
    }
    revision = newest.revision;
    // No keys are passed, so this writes only if a file was marked. A failure here is reported but
    // doesn't stop the load.
    Commit(newest.values, {});
    return newest.values;
}

bool SaveFolder::Commit(const SavedValues& values, const SavedKeys& changed) {
    if (changed.empty() && std::ranges::none_of(files, &SaveFile::IsBehind)) {
        return true;
    }
    // Raised even if a write then fails: when one file reaches 8 and the other stays at 7, the
    // next commit brings both to 9.
    ++revision;
    const std::string digest = DigestOf(values, revision);
    for (SaveFile& file : files) {
        try {
            file.Write(values, changed, revision, digest);
        } catch (const DatabaseError& error) {
            ReportFailure(file, error);
        }
    }
    // Asks the files rather than counting exceptions, since a Write can return normally and still
    // leave its file behind, when emptying the journal finds damage.
    const bool saved = std::ranges::none_of(files, &SaveFile::IsBehind);
    if (saved && trouble != SaveTrouble::NONE) {
        Log::Info("Progress is being saved again");
        trouble = SaveTrouble::NONE;
    }
    return saved;
}

void SaveFolder::Sync() {
    for (SaveFile& file : files) {
        file.Sync();
    }
}

void SaveFolder::ReportFailure(const SaveFile& file, const DatabaseError& error) {
    // Only the first failure is logged until a commit succeeds, so that retries don't fill the
    // log.
    if (trouble == SaveTrouble::NONE) {
        Log::Error("Cannot save to {} ({}); the game will keep trying", file.Path().string(), error.what());
    }
    trouble = error.GetCause() == DatabaseError::Cause::NO_ROOM ? SaveTrouble::NO_ROOM : SaveTrouble::DISK;
}

} // namespace engine

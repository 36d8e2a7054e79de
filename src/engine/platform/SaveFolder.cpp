#include "engine/platform/SaveFolder.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/FatalError.h"
#include "engine/base/Log.h"
#include "engine/platform/DatabaseError.h"

namespace engine {
namespace {

SaveFile::Contents ReadOrRefuse(SaveFile& file) {
    try {
        return file.Read();
    } catch (const DatabaseError& error) {
        throw FatalError(
            fmt::format("Cannot open the save {} ({}). Check its permissions and the free disk space.",
                        file.Path().string(), error.what()));
    }
}

} // namespace

SaveFolder::SaveFolder(const std::filesystem::path& folder)
    : files{SaveFile(folder / SAVE_NAME), SaveFile(folder / SPARE_NAME)} {}

SavedValues SaveFolder::Load() {
    const std::array contents{ReadOrRefuse(files[0]), ReadOrRefuse(files[1])};
    const SaveFile::Contents& newest = *std::ranges::max_element(contents, {}, &SaveFile::Contents::revision);
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (contents[i].revision <= 0 || contents[i].values != newest.values) {
            files[i].MarkBehind();
        }
    }
    revision = newest.revision;
    Commit(newest.values, {});
    return newest.values;
}

bool SaveFolder::Commit(const SavedValues& values, const SavedKeys& changed) {
    if (changed.empty() && std::ranges::none_of(files, &SaveFile::IsBehind)) {
        return true;
    }
    ++revision;
    for (SaveFile& file : files) {
        try {
            file.Write(values, changed, revision);
        } catch (const DatabaseError& error) {
            ReportFailure(file, error);
        }
    }
    const bool saved = std::ranges::none_of(files, &SaveFile::IsBehind);
    if (saved && failing) {
        Log::Info("Progress is being saved again");
        failing = false;
    }
    return saved;
}

void SaveFolder::Sync() {
    for (SaveFile& file : files) {
        try {
            file.Sync();
        } catch (const DatabaseError& error) {
            ReportFailure(file, error);
        }
    }
}

void SaveFolder::ReportFailure(const SaveFile& file, const std::exception& error) {
    if (!failing) {
        Log::Error("Cannot save to {} ({}); the game will keep trying", file.Path().string(), error.what());
    }
    failing = true;
}

} // namespace engine

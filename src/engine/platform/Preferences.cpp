/*
 * Keeps the values in a per-run map that reads and writes use directly, and gathers the keys that
 * changed in a set. Flush only arms a countdown; EndFrame runs it down and then hands the map and
 * the gathered keys to the SaveFolder, if one is open. A failed commit arms the same countdown
 * again, so a retry needs no new Flush. EndFrame and CommitNow call the watcher before they
 * commit, so whatever it writes goes into that commit.
 */
#include "engine/platform/Preferences.h"

#include <memory>
#include <utility>

#include <fmt/format.h>

#include "engine/base/PerRun.h"

namespace engine {
namespace {

// Counted in calls of EndFrame. A Flush in the meantime cuts the wait short.
constexpr int FRAMES_BETWEEN_RETRIES = 120;

struct State {
    SavedValues values;
    SavedKeys changed;
    std::unique_ptr<SaveFolder> folder;
    // The number of frame ends until the next commit; 0 when none is due.
    int commitCountdown = 0;
    std::function<void()> watcher;
    bool startedAfresh = false;
};

PerRun<State> state;

template <class T>
const T* Find(std::string_view key) {
    const auto found = state->values.find(key);
    return found == state->values.end() ? nullptr : std::get_if<T>(&found->second);
}

void Set(std::string_view key, SavedValue value) {
    // A new key starts as the int 0, the first type of SavedValue. Without `added`, setting an
    // absent key to 0 would look like no change and never be saved.
    const auto [entry, added] = state->values.try_emplace(std::string(key));
    if (added || entry->second != value) {
        entry->second = std::move(value);
        state->changed.emplace(key);
    }
}

// Through a copy, since a watcher may end or replace itself while it runs.
void TellWatcher() {
    if (const std::function<void()> watcher = state->watcher) {
        watcher();
    }
}

void Commit() {
    const bool saved = !state->folder || state->folder->Commit(state->values, state->changed);
    // Dropped even after a failure, since each SaveFile remembers the keys it still has to write.
    state->changed.clear();
    state->commitCountdown = saved ? 0 : FRAMES_BETWEEN_RETRIES;
}

} // namespace

int Preferences::GetInt(std::string_view key, int fallback) {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string Preferences::GetText(std::string_view key, std::string_view fallback) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

bool Preferences::Has(std::string_view key) {
    return state->values.contains(key);
}

std::vector<std::string> Preferences::Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, value] : state->values) {
        keys.push_back(key);
    }
    return keys;
}

std::optional<std::string> Preferences::Describe(std::string_view key) {
    const auto found = state->values.find(key);
    if (found == state->values.end()) {
        return std::nullopt;
    }
    return std::visit([](const auto& value) { return fmt::to_string(value); }, found->second);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Preferences::SetText(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Preferences::Delete(std::string_view key) {
    if (state->values.erase(std::string(key)) > 0) {
        // A key that is listed here but gone from the map tells SaveFile to delete its row.
        state->changed.emplace(key);
    }
}

void Preferences::DeleteAll() {
    // Keys gives a copy, so erasing from the map doesn't disturb this loop.
    for (const std::string& key : Keys()) {
        Delete(key);
    }
}

void Preferences::Flush() {
    state->commitCountdown = 1;
}

void Preferences::Open(const std::filesystem::path& folder) {
    *state = {};
    auto opened = std::make_unique<SaveFolder>(folder);
    // If this throws, `folder` is still null and the values stay in memory only.
    state->values = opened->Load();
    state->startedAfresh = opened->StartedAfresh();
    state->folder = std::move(opened);
}

void Preferences::EndFrame() {
    TellWatcher();
    // A countdown of 1, from Flush, commits in this call; one of 120 commits in the 120th. At 0
    // nothing is due.
    if (state->commitCountdown > 0 && --state->commitCountdown == 0) {
        Commit();
    }
}

void Preferences::CommitNow() {
    TellWatcher();
    Commit();
    if (state->folder) {
        state->folder->Sync();
    }
}

SaveTrouble Preferences::Trouble() {
    return state->folder ? state->folder->Trouble() : SaveTrouble::NONE;
}

bool Preferences::TakeStartedAfresh() {
    return std::exchange(state->startedAfresh, false);
}

void Preferences::Watch(std::function<void()> watcher) {
    state->watcher = std::move(watcher);
}

} // namespace engine

#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/SaveFolder.h"

namespace engine {

// The saved progress: integers, floats and texts by key. A write is visible at once and durable once
// a frame with a Flush in it has ended, unless the disk has no room or fails, which Trouble tells; a frame's
// writes are saved together or not at all. Until Open is called the values live in memory only, which is all
// that a unit test needs.
class Preferences {
public:
    // A key that is absent, or holds another type, reads as the fallback.
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetText(std::string_view key, std::string_view fallback = {});
    static bool Has(std::string_view key);

    // For tools: every key, and a value of any type as text.
    static std::vector<std::string> Keys();
    static std::optional<std::string> Describe(std::string_view key);

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetText(std::string_view key, std::string_view value);
    static void Delete(std::string_view key);
    static void DeleteAll();

    // Asks for a commit at the end of this frame. It costs nothing to ask twice.
    static void Flush();

    // Loads the save in `folder`, or starts one. Throws FatalError if the folder can't hold it.
    static void Open(const std::filesystem::path& folder);
    // Commits if a flush was asked for, or an earlier commit failed and is due another try.
    static void EndFrame();
    // Commits everything, flushed or not: for pausing and quitting.
    static void CommitNow();
    // What keeps the last commit from the disk; the writes wait in memory, and each retry takes them all.
    static SaveTrouble Trouble();
    // True, once, when opening found progress that no copy could give back and started afresh. The damaged
    // files are kept beside the new ones.
    static bool TakeStartedAfresh();
    // Calls `watcher` at the end of every frame and before any other commit, with the writes made and
    // none of them committed yet, so that a tool hears of each state the disk may hold before it can
    // hold it. Null for none; opening the save again also ends it. It is called through a copy, so that it
    // may end or replace itself, and what it changes of its own captures lasts only for that call.
    static void Watch(std::function<void()> watcher);
};

} // namespace engine

/*
 * Reads and writes typed values through Preferences by key. Booleans are stored as the integers 0
 * and 1 and dates as text, so their methods build on the integer and string ones. Changes go
 * through Write, which flushes right after the change.
 */
#pragma once

#include "engine/base/Strings.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Preferences.h"
#include "game/Prelude.h"

namespace game::NX {

// Typed values in the save, each flushed as it is written.
class GameData {
public:
    static int GetInt(std::string_view key, int fallback = 0) { return Preferences::GetInt(key, fallback); }
    static bool GetBool(std::string_view key, bool fallback = false) {
        // Only 1 reads as true; a stored 2 would be false whatever the fallback.
        return GetInt(key, fallback ? 1 : 0) == 1;
    }
    static float GetFloat(std::string_view key, float fallback = 0) {
        return Preferences::GetFloat(key, fallback);
    }
    static std::string GetString(std::string_view key, std::string_view fallback = {}) {
        return Preferences::GetText(key, fallback);
    }
    static std::optional<DateTime> TryGetDateTime(std::string_view key) {
        return DateTime::Parse(GetString(key));
    }
    // The fallback is for a missing date; a garbled one reads as the earliest there is.
    static DateTime GetDateTime(std::string_view key, DateTime fallback = {}) {
        // A failed parse looks the same for a missing and a garbled date, so the raw text is read
        // again to tell them apart.
        return TryGetDateTime(key).value_or(strings::IsBlank(GetString(key)) ? fallback : DateTime::Min());
    }

    static void SetInt(std::string_view key, int value) { Write(Preferences::SetInt, key, value); }
    static void SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }
    static void SetFloat(std::string_view key, float value) { Write(Preferences::SetFloat, key, value); }
    static void SetString(std::string_view key, std::string_view value) {
        Write(Preferences::SetText, key, value);
    }
    static void SetDateTime(std::string_view key, DateTime value) { SetString(key, value.ToString()); }
    static void Delete(std::string_view key) { Write(Preferences::Delete, key); }
    static void DeleteAll() { Write(Preferences::DeleteAll); }

private:
    // The types are deduced from both the function pointer and the values, so they must agree
    // exactly: a std::string key would not match a std::string_view parameter.
    template <class... Arguments>
    static void Write(void (*change)(Arguments...), Arguments... arguments) {
        change(arguments...);
        Preferences::Flush();
    }
};

} // namespace game::NX

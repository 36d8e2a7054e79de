#pragma once

#include <string>

#include "engine/platform/Preferences.h"
#include "game/Prelude.h"
#include "game/core/save/SavedTypes.h"

namespace game {

// One key of the preference store, or a family of them, with its encoding and what it reads as when it
// is absent. A bool is stored as 1 or -1, an enumeration as its number; an unknown number reads as absent.
template <class T>
class SaveKey {
public:
    explicit SaveKey(std::string name, T absent = {}) : name(std::move(name)), absent(std::move(absent)) {}

    // The member of the family for these arguments, which are appended and joined by "_".
    template <class... Arguments>
    SaveKey operator()(const Arguments&... arguments) const {
        const std::array pieces{Piece(arguments)...};
        return SaveKey(fmt::format("{}{}", name, fmt::join(pieces, "_")), absent);
    }

    const T& Absent() const { return absent; }
    bool IsStored() const { return Preferences::Has(name); }
    T Read() const { return Read(absent); }

    T Read(const T& fallback) const {
        if constexpr (std::is_same_v<T, std::string>) {
            return Preferences::GetText(name, fallback);
        } else if constexpr (std::is_same_v<T, float>) {
            const float value = Preferences::GetFloat(name, fallback);
            return std::isfinite(value) ? value : fallback;
        } else if constexpr (std::is_same_v<T, bool>) {
            return Preferences::GetInt(name, fallback ? 1 : -1) > 0;
        } else if constexpr (std::is_enum_v<T>) {
            return EnumFromInt<T>(Preferences::GetInt(name, static_cast<int>(fallback))).value_or(fallback);
        } else {
            return Preferences::GetInt(name, fallback);
        }
    }

    void Write(const T& value, bool flush = true) const {
        if constexpr (std::is_same_v<T, std::string>) {
            Preferences::SetText(name, value);
        } else if constexpr (std::is_same_v<T, float>) {
            Preferences::SetFloat(name, value);
        } else if constexpr (std::is_same_v<T, bool>) {
            Preferences::SetInt(name, value ? 1 : -1);
        } else {
            Preferences::SetInt(name, static_cast<int>(value));
        }
        if (flush) {
            Preferences::Flush();
        }
    }

private:
    template <class Argument>
    static std::string Piece(const Argument& argument) {
        if constexpr (std::is_same_v<Argument, ItemID>) {
            // A model's first copy, and any negative one, has no suffix.
            return argument.subID > 0 ? fmt::format("{}_{}", argument.baseID, argument.subID)
                                      : std::to_string(argument.baseID);
        } else if constexpr (std::is_same_v<Argument, MissionID>) {
            return fmt::format("{}_{}", static_cast<int>(argument.planet), argument.pointerID);
        } else if constexpr (std::is_enum_v<Argument>) {
            return std::to_string(static_cast<int>(argument));
        } else {
            return fmt::format("{}", argument);
        }
    }

    std::string name;
    T absent;
};

} // namespace game

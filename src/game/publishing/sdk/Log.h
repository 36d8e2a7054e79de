#pragma once

#include "game/Prelude.h"

namespace game::Zq::Extend {

// The SDK layer's log. Its lines are marked with a prefix, and are all plain ones whatever level they name.
class Log {
public:
    enum class LogType { DEBUG, INFO, WARNING, ERROR };

    static constexpr std::string_view PRE = "KVSDK: ";

    template <class... Arguments>
    static void Debug(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
        engine::Log::Info("{}{}", PRE, fmt::format(format, std::forward<Arguments>(arguments)...));
    }

    static void Write(std::string_view tag, LogType level, std::string_view message) {
        engine::Log::Write(LogLevel::INFO, GetFormatMessageWithTAG(tag, level, message));
    }

    static std::string GetFormatMessageWithTAG(std::string_view tag, LogType level,
                                               std::string_view message) {
        constexpr std::array NAMES{"DEBUG", "INFO", "WARNING", "ERROR"};
        return fmt::format("{}/{}{}: {}", NAMES.at(static_cast<size_t>(level)), PRE, tag, message);
    }
};

} // namespace game::Zq::Extend

/*
 * Builds the SDK layer's log lines and passes each to the engine's log. Calls that name a level go
 * through GetFormatMessageWithTAG, which joins level, prefix, tag and message; the single-string
 * Write at the end is where the lines leave. The overloads split on their arguments: text without
 * format arguments is taken as it stands, and text with them is formatted first.
 */
#pragma once

#include "game/Prelude.h"

namespace game::Zq::Extend {

// The SDK layer's log. Its lines are marked with a prefix, and are all plain ones whatever level they name.
// The forms with a tag and a level write "LEVEL/KVSDK: tag: message"; a format's arguments fill the message.
class Log {
public:
    // The values index NAMES in GetFormatMessageWithTAG, so the order of the two lists must stay
    // the same.
    enum class LogType { DEBUG, INFO, WARNING, ERROR };

    static constexpr std::string_view PRE = "KVSDK: ";

    static void Debug(std::string_view message) { Write(fmt::format("{}{}", PRE, message)); }
    // Unlike the other tagged forms, this one writes no level: Debug("Ads", "ready") gives "KVSDK:
    // Ads ready", where Info gives "INFO/KVSDK: Ads: ready".
    static void Debug(std::string_view tag, std::string_view message) {
        Write(fmt::format("{}{} {}", PRE, tag, message));
    }
    // The constraint keeps this template out of calls without format arguments, so that braces in
    // a plain message, such as JSON, are printed and not parsed as placeholders.
    template <class... Arguments>
    requires(sizeof...(Arguments) > 0) static void Debug(std::string_view tag,
                                                         fmt::format_string<Arguments...> message,
                                                         Arguments&&... arguments) {
        Write(GetFormatMessageWithTAG(tag, LogType::DEBUG, message, std::forward<Arguments>(arguments)...));
    }

    static void Info(std::string_view tag, std::string_view message) { Write(tag, LogType::INFO, message); }
    template <class... Arguments>
    requires(sizeof...(Arguments) > 0) static void Info(std::string_view tag,
                                                        fmt::format_string<Arguments...> message,
                                                        Arguments&&... arguments) {
        Write(GetFormatMessageWithTAG(tag, LogType::INFO, message, std::forward<Arguments>(arguments)...));
    }

    static void Warning(std::string_view tag, std::string_view message) {
        Write(tag, LogType::WARNING, message);
    }
    template <class... Arguments>
    requires(sizeof...(Arguments) > 0) static void Warning(std::string_view tag,
                                                           fmt::format_string<Arguments...> message,
                                                           Arguments&&... arguments) {
        Write(GetFormatMessageWithTAG(tag, LogType::WARNING, message, std::forward<Arguments>(arguments)...));
    }

    static void Error(std::string_view tag, std::string_view message) { Write(tag, LogType::ERROR, message); }
    template <class... Arguments>
    requires(sizeof...(Arguments) > 0) static void Error(std::string_view tag,
                                                         fmt::format_string<Arguments...> message,
                                                         Arguments&&... arguments) {
        Write(GetFormatMessageWithTAG(tag, LogType::ERROR, message, std::forward<Arguments>(arguments)...));
    }

    static std::string GetFormatMessageWithTAG(std::string_view tag, LogType level,
                                               std::string_view message) {
        // The lookup with at throws std::out_of_range for a level beyond these names.
        constexpr std::array NAMES{"DEBUG", "INFO", "WARNING", "ERROR"};
        return fmt::format("{}/{}{}: {}", NAMES.at(static_cast<size_t>(level)), PRE, tag, message);
    }
    template <class... Arguments>
    requires(sizeof...(Arguments) > 0) static std::string
        GetFormatMessageWithTAG(std::string_view tag, LogType level, fmt::format_string<Arguments...> message,
                                Arguments&&... arguments) {
        // The message is formatted before the tag and level are added, so only the caller's format
        // string is read as one.
        return GetFormatMessageWithTAG(tag, level,
                                       fmt::format(message, std::forward<Arguments>(arguments)...));
    }

private:
    static void Write(std::string_view tag, LogType level, std::string_view message) {
        Write(GetFormatMessageWithTAG(tag, level, message));
    }
    // The engine:: is needed, since Log alone would mean this class.
    static void Write(std::string_view line) { engine::Log::Write(LogLevel::INFO, line); }
};

} // namespace game::Zq::Extend

#pragma once

#include <functional>
#include <string_view>

#include <fmt/format.h>

namespace engine {

enum class LogLevel {
    INFO,
    WARNING,
    ERROR, // Something the code foresaw and dealt with.
    FAULT, // A bug. Tests and playtests fail on it.
};

// The program's log. It keeps nothing itself: lines go to whoever listens.
class Log {
public:
    // Receives every line for as long as it lives.
    class Listener {
    public:
        using Receiver = std::function<void(LogLevel, std::string_view)>;

        explicit Listener(Receiver receiver);
        Listener(const Listener&) = delete;
        Listener& operator=(const Listener&) = delete;
        ~Listener();

    private:
        friend class Log;
        Receiver receiver;
    };

    static void Write(LogLevel level, std::string_view line);

    template <class... Arguments>
    static void Info(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
        Write(LogLevel::INFO, fmt::format(format, std::forward<Arguments>(arguments)...));
    }

    template <class... Arguments>
    static void Warning(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
        Write(LogLevel::WARNING, fmt::format(format, std::forward<Arguments>(arguments)...));
    }

    template <class... Arguments>
    static void Error(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
        Write(LogLevel::ERROR, fmt::format(format, std::forward<Arguments>(arguments)...));
    }

    template <class... Arguments>
    static void Fault(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
        Write(LogLevel::FAULT, fmt::format(format, std::forward<Arguments>(arguments)...));
    }
};

} // namespace engine

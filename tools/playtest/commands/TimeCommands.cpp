/*
 * Turns the words of three script commands into calls on the driver, which does the waiting and
 * the moving of the clock. `TimeCommands` hands them out as one table of usage, help and function.
 */
#include "playtest/Command.h"

namespace tools {
namespace {

using engine::TimeSpan;

void Wait(const Command::Call& call) {
    call.driver.Wait(Parse<float>(call.arguments[0]));
}

void Until(const Command::Call& call) {
    const bool hasLimit = call.arguments.size() > 1;
    call.driver.Until(call.arguments[0],
                      hasLimit ? Parse<float>(call.arguments[1]) : Driver::DEFAULT_PATIENCE);
}

void Clock(const Command::Call& call) {
    // In the same order as the letters given to `ParseChoice` below, whose result indexes this
    // array.
    constexpr std::array UNITS{&TimeSpan::FromSeconds, &TimeSpan::FromMinutes, &TimeSpan::FromHours,
                               &TimeSpan::FromDays};
    const std::string& span = call.arguments[0];
    // "+90m" is cut at 3 into "+90" and "m". The test for an empty span keeps `size() - 1` from
    // wrapping round.
    const size_t unitAt = span.empty() ? 0 : span.size() - 1;
    const auto inUnit = UNITS.at(ParseChoice(span.substr(unitAt), {"s", "m", "h", "d"}));
    call.driver.MoveClock(inUnit(Parse<double>(span.substr(0, unitAt))));
}

} // namespace

Commands TimeCommands() {
    return {
        {"wait SECONDS", "lets time pass", Wait},
        {"until TARGET [SECONDS]", "waits, by default up to 10 s, until the target can be seen", Until},
        {"clock +90m", "moves the wall clock either way, in s, m, h or d", Clock, false},
    };
}

} // namespace tools

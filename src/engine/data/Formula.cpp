/*
 * Evaluates a formula straight from its text, without building a tree. Sum calls Product and
 * Product calls Factor, which gives the operators their precedence, and brackets lead from Factor
 * back to Sum. All of them eat from the front of the same remaining text, so a failure can show
 * where reading stopped. Names are resolved by the caller's function.
 */
#include "engine/data/Formula.h"

#include <bit>
#include <charconv>
#include <numbers>

#include <fmt/format.h>

#include "engine/math/RandomStream.h"

namespace engine {
namespace {

// Recursive descent over the text that is left.
struct Evaluator {
    std::string_view rest;
    const Data& source;
    const std::function<double(std::string_view)>& valueOfName;

    // When only blanks are left the search finds nothing, and the minimum then removes all of
    // them.
    void SkipBlanks() { rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size())); }

    // Skips blanks even when the symbol is not there, which the number reading in Factor relies
    // on.
    bool Take(char symbol) {
        SkipBlanks();
        const bool found = rest.starts_with(symbol);
        rest.remove_prefix(found ? 1 : 0);
        return found;
    }

    std::string_view TakeName() {
        const std::string_view name = rest.substr(0, NameLength(rest));
        rest.remove_prefix(name.size());
        return name;
    }

    [[noreturn]] void Fail() const { source.Fail(fmt::format("cannot read the formula at '{}'", rest)); }

    // Works from left to right, so 8-3-2 is 3.
    double Sum() {
        double value = Product();
        while (true) {
            if (Take('+')) {
                value += Product();
            } else if (Take('-')) {
                value -= Product();
            } else {
                return value;
            }
        }
    }

    double Product() {
        double value = Factor();
        while (true) {
            if (Take('*')) {
                value *= Factor();
            } else if (Take('/')) {
                value /= Factor();
            } else if (Take('%')) {
                // The remainder takes the sign of the left side: -7 % 3 is -1.
                value = std::fmod(value, Factor());
            } else {
                return value;
            }
        }
    }

    double Factor() {
        if (Take('-')) {
            return -Factor();
        }
        if (Take('$')) {
            return valueOfName(TakeName());
        }
        if (Take('(')) {
            const double value = Sum();
            if (!Take(')')) {
                Fail();
            }
            return value;
        }
        double number = 0;
        // The sign is already taken and the blanks are skipped; from_chars would not pass over
        // blanks itself. Whatever is no number is tried as a function.
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
        if (error != std::errc()) {
            return Function();
        }
        rest.remove_prefix(end - rest.data());
        return number;
    }

    double Function() {
        const std::string_view name = TakeName();
        // Only looks at the bracket, because Factor must still take it. As Factor reads just the
        // bracketed part, sin(30)*2 is 0.5*2 and not the sine of 60.
        if (!rest.starts_with('(')) {
            Fail();
        }
        const double argument = Factor();
        if (name == "sin" || name == "cos") {
            // Angles are given in degrees.
            const double radians = argument * std::numbers::pi / 180;
            return name == "sin" ? std::sin(radians) : std::cos(radians);
        }
        if (name == "abs") {
            return std::abs(argument);
        }
        if (name == "floor") {
            return std::floor(argument);
        }
        if (name == "sqrt") {
            return std::sqrt(argument);
        }
        if (name == "noise") {
            // The bits of the argument are the seed, so fractions such as 0.1 and 0.2 get seeds of
            // their own.
            return RandomStream(std::bit_cast<uint64_t>(argument)).Value();
        }
        source.Fail(fmt::format("there is no function '{}'", name));
    }
};

} // namespace

double EvaluateFormula(std::string_view formula, const Data& source,
                       const std::function<double(std::string_view)>& valueOfName) {
    Evaluator evaluator{formula, source, valueOfName};
    const double value = evaluator.Sum();
    evaluator.SkipBlanks();
    // Catches leftovers: in "2 3" the sum ends after 2, and the 3 fails.
    if (!evaluator.rest.empty()) {
        evaluator.Fail();
    }
    return value;
}

size_t NameLength(std::string_view text) {
    // Taken as unsigned, because isalnum is undefined for negative values, which bytes beyond
    // ASCII can have as char. "speed*2" gives 5.
    const auto isInName = [](unsigned char letter) { return std::isalnum(letter) || letter == '_'; };
    return std::ranges::find_if_not(text, isInName) - text.begin();
}

} // namespace engine

/*
 * Reads values that change over time and evaluates them at a given moment. ReadValue turns a
 * single value, a spread list or a timed list into points, and At finds the two around the moment
 * and blends them. At needs at least one point, in rising order of time, because it uses a binary
 * search.
 */
#include "synth/Sweep.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "engine/data/Values.h"
#include "synth/Score.h"

namespace tools::synth {
namespace {

constexpr size_t MAX_POINTS = 64;
constexpr char TIME_MARK = '@';

float ReadNumberOrNote(std::string_view text, const engine::Data& from) {
    if (const std::optional<float> frequency = NoteFrequency(text)) {
        return *frequency;
    }
    float number = 0;
    const char* end = text.data() + text.size();
    // The whole text must be used up: in "12x" the parser stops at the x, and the text is refused.
    if (text.empty() || std::from_chars(text.data(), end, number).ptr != end) {
        from.Fail(fmt::format("'{}' is neither a number nor a note", text));
    }
    return number;
}

Sweep ReadTimed(std::span<const engine::Data> items) {
    std::vector<Sweep::Point> points;
    for (const engine::Data& item : items) {
        const std::string_view text = item.Text();
        const size_t mark = text.find(TIME_MARK);
        // A value without a mark counts as being at 0 seconds, so the first one can leave it out.
        const float time = mark == std::string_view::npos ? 0 : ReadNumberOrNote(text.substr(mark + 1), item);
        if (!points.empty() && time <= points.back().time) {
            item.Fail("each value of a timed sweep needs a later '@seconds' than the one before");
        }
        points.push_back({time, ReadNumberOrNote(text.substr(0, mark), item)});
    }
    return Sweep::Timed(std::move(points));
}

} // namespace

Sweep::Sweep(float constant) : points{{0, constant}} {}

Sweep Sweep::Spread(const std::vector<float>& values) {
    // At least 1, so that a single value does not divide by 0. Three values have 2 gaps and land
    // at 0, 0.5 and 1.
    const float gaps = std::max(static_cast<float>(values.size()) - 1, 1.0f);
    std::vector<Point> points;
    points.reserve(values.size());
    for (float value : values) {
        points.push_back({static_cast<float>(points.size()) / gaps, value});
    }
    Sweep sweep = Timed(std::move(points));
    sweep.timesAreFractions = true;
    return sweep;
}

Sweep Sweep::Timed(std::vector<Point> points) {
    Sweep sweep;
    sweep.points = std::move(points);
    return sweep;
}

float Sweep::At(float time, float length) const {
    if (timesAreFractions) {
        time = length > 0 ? time / length : 0;
    }
    // The first point strictly later than `time`. A moment that falls on a point thus starts from
    // it, and the two times below differ, so their difference can be a divisor.
    const auto to = std::ranges::upper_bound(points, time, {}, &Point::time);
    if (to == points.begin()) {
        // Before the first point its value already holds.
        return to->value;
    }
    const Point& from = *std::prev(to);
    if (to == points.end()) {
        return from.value;
    }

    const float share = (time - from.time) / (to->time - from.time);
    if (from.value > 0 && to->value > 0) {
        // Halfway from 900 to 300 this gives about 520, where a straight line would give 600. A
        // ratio needs both values above 0, hence the other case.
        return from.value * std::pow(to->value / from.value, share);
    }
    return std::lerp(from.value, to->value, share);
}

void ReadValue(const engine::Data& data, Sweep& sweep) {
    if (data.IsText()) {
        sweep = ReadNumberOrNote(data.Text(), data);
        return;
    }
    const std::span<const engine::Data> items = engine::ReadItems(data, 1, MAX_POINTS);
    // The last item decides, because the first may lack a mark even in a timed sweep.
    if (items.back().Text().find(TIME_MARK) != std::string::npos) {
        sweep = ReadTimed(items);
        return;
    }
    std::vector<float> values;
    for (const engine::Data& item : items) {
        values.push_back(ReadNumberOrNote(item.Text(), item));
    }
    sweep = Sweep::Spread(values);
}

} // namespace tools::synth

/*
 * Reads the basic types from content data, one ReadValue overload for each type. Numbers pass
 * through ReadFloat and vectors through ReadVector, while curves and gradients first gather their
 * keys or stops from a text, a list or a map. Compound forms use Fields::Read to come back to
 * these overloads for their parts. ReadItems guards the length of lists, and ReadChoice finds a
 * name's index; input that does not fit is reported through Fail on the data it came from.
 */
#include "engine/data/Values.h"

#include <fmt/format.h>

#include "engine/data/Fields.h"

namespace engine {
namespace {

float ReadFloat(const Data& data) {
    return static_cast<float>(data.Number());
}

// One number stands for all axes; axes left out of a list are 0.
template <class Vector>
Vector ReadVector(const Data& data, size_t least) {
    if (data.IsText()) {
        return Vector(ReadFloat(data));
    }
    Vector vector(0);
    int axis = 0;
    // The upper limit is the number of axes, which keeps `axis` within the vector.
    for (const Data& item : ReadItems(data, least, Vector::length())) {
        vector[axis++] = ReadFloat(item);
    }
    return vector;
}

// Spreads items from 0 to 1 with both ends included: index 1 of 5 lies at 0.25. A single item lies
// at 0, which avoids a division by zero.
float EvenlySpaced(size_t index, size_t count) {
    return count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0;
}

std::vector<Curve::Key> ReadKeys(const Data& data) {
    if (data.IsText()) {
        return {{0, ReadFloat(data)}};
    }
    std::vector<Curve::Key> keys;
    for (const Data& item : data.Items()) {
        if (item.IsText()) {
            // Each item adds one key, so keys.size() is the index of this one. A bare number takes
            // its time from its place in the whole list: the second of three lies at 0.5, even if
            // its neighbours give times of their own.
            keys.push_back({EvenlySpaced(keys.size(), data.Items().size()), ReadFloat(item)});
            continue;
        }
        const std::span<const Data> numbers = ReadItems(item, 2, 4);
        Curve::Key& key = keys.emplace_back(Curve::Key{ReadFloat(numbers[0]), ReadFloat(numbers[1])});
        // With three numbers, back() is numbers[2] again, so one slope serves both sides of the
        // key; with four, each side has its own.
        if (numbers.size() > 2) {
            key.slopeIn = ReadFloat(numbers[2]);
            key.slopeOut = ReadFloat(numbers.back());
        }
    }
    // Keys at equal times pass, since only a step back in time breaks the order.
    if (!std::ranges::is_sorted(keys, {}, &Curve::Key::time)) {
        data.Fail("a curve's keys must be in order of time");
    }
    return keys;
}

// The map form of a curve. `keys` stays raw until ReadKeys, so it may be a single number or a
// list, just as in the plain form.
struct CurveWithOptions {
    Data keys;
    Curve::Wrap wrap = Curve::Wrap::CLAMP;
    bool linear = false;

    void Bind(Fields& fields) {
        fields.Required("keys", keys);
        fields.Optional("wrap", wrap);
        fields.Optional("linear", linear);
    }
};

// "TOP_LEFT" and "topLeft" both become "topleft". The letters are read as unsigned because tolower
// is undefined for negative characters.
std::string Folded(std::string_view name) {
    std::string folded;
    for (const unsigned char letter : name) {
        if (letter != '_') {
            folded += static_cast<char>(std::tolower(letter));
        }
    }
    return folded;
}

} // namespace

void ReadValue(const Data& data, Data& value) {
    value = data;
}

void ReadValue(const Data& data, bool& value) {
    value = data.Bool();
}

void ReadValue(const Data& data, int& value) {
    value = TruncateToInt(data.Number());
    // 2.5 truncates to 2, which differs from the number read, and so fails instead of being
    // rounded silently.
    if (value != data.Number()) {
        data.Fail("expected a whole number");
    }
}

void ReadValue(const Data& data, float& value) {
    value = ReadFloat(data);
}

void ReadValue(const Data& data, std::string& value) {
    value = data.Text();
}

void ReadValue(const Data& data, Vec2& value) {
    value = ReadVector<Vec2>(data, 2);
}

void ReadValue(const Data& data, Vec3& value) {
    // Two items are enough and leave z at 0, whereas a Vec4 list must give all four.
    value = ReadVector<Vec3>(data, 2);
}

void ReadValue(const Data& data, Vec4& value) {
    value = ReadVector<Vec4>(data, 4);
}

void ReadValue(const Data& data, Color& value) {
    if (data.IsText()) {
        const std::optional<Color> color = Color::FromHex(data.Text());
        if (!color) {
            data.Fail(fmt::format("'{}' is not a colour", data.Text()));
        }
        value = *color;
        return;
    }
    const std::span<const Data> items = ReadItems(data, 2, 4);
    // Two items are a colour in any form this overload reads, and an alpha for it. Three or four
    // are the channels themselves, with an alpha of 1 when it is left out.
    if (items.size() == 2) {
        value = Fields::Read<Color>(items[0]).WithAlpha(ReadFloat(items[1]));
    } else {
        value = {ReadFloat(items[0]), ReadFloat(items[1]), ReadFloat(items[2]),
                 items.size() == 4 ? ReadFloat(items[3]) : 1};
    }
}

void ReadValue(const Data& data, Curve& value) {
    // Data that is not a map is itself the keys, and takes the default wrap and `linear` from the
    // struct.
    const auto curve = data.IsMap() ? Fields::Read<CurveWithOptions>(data) : CurveWithOptions{data};
    value = curve.linear ? Curve::Linear(ReadKeys(curve.keys), curve.wrap)
                         : Curve(ReadKeys(curve.keys), curve.wrap);
}

void ReadValue(const Data& data, Gradient& value) {
    std::vector<Gradient::Stop> stops;
    if (data.IsText()) {
        stops.push_back({0, Fields::Read<Color>(data)});
    } else if (data.IsMap()) {
        for (const auto& [position, color] : data.Entries()) {
            // The position is a map key, so it is made into a value first, with the colour's place
            // for error messages.
            stops.push_back(
                {ReadFloat(Data::MakeText(position, color.GetPlace())), Fields::Read<Color>(color)});
        }
        // Entries may be written in any order. Stops at the same position, such as "0.5" and
        // "0.50", keep the order of their entries.
        std::ranges::stable_sort(stops, {}, &Gradient::Stop::position);
    } else {
        for (const Data& color : data.Items()) {
            stops.push_back({EvenlySpaced(stops.size(), data.Items().size()), Fields::Read<Color>(color)});
        }
    }
    value = Gradient(std::move(stops));
}

std::span<const Data> ReadItems(const Data& data, size_t least, size_t most) {
    const std::span<const Data> items = data.Items();
    if (items.size() < least || items.size() > most) {
        data.Fail(least == most ? fmt::format("expected a list of {}", least)
                                : fmt::format("expected a list of {} to {}", least, most));
    }
    return items;
}

int ReadChoice(const Data& data, std::span<const std::string_view> names) {
    const std::string wanted = Folded(data.Text());
    std::vector<std::string_view> choices;
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i].empty()) {
            // An empty name is passed over but still counts, so the result remains an index into
            // `names`.
            continue;
        }
        if (Folded(names[i]) == wanted) {
            return static_cast<int>(i);
        }
        choices.push_back(names[i]);
    }
    // No return follows, so this relies on Fail not coming back.
    data.Fail(fmt::format("'{}' is not one of {}", data.Text(), fmt::join(choices, ", ")));
}

} // namespace engine

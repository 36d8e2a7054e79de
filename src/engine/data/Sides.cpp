/*
 * Turns a node whose name ends in "*" into a right and a left node. ForSide walks the data, merges
 * in the map under the side's own key and drops both side keys, while ValueForSide picks out the
 * keys that mirroring treats specially. The right side keeps its numbers; the left has the signs
 * of positions and turns changed and its shapes wrapped in a mirrored group.
 */
#include "engine/data/Sides.h"

#include <cctype>

#include "engine/data/Merge.h"

namespace engine {
namespace {

enum class Side { RIGHT, LEFT };

std::string WithEnding(std::string_view name, char ending) {
    return std::string(name.substr(0, name.size() - 1)) + ending;
}

// Changes the sign in the text itself: "1.5" becomes "-1.5", and "-1.5" becomes "1.5".
Data Negated(const Data& number) {
    const std::string& text = number.Text();
    return Data::MakeText(text.starts_with('-') ? text.substr(1) : '-' + text, number.GetPlace());
}

// The vector with the axes from `first` to `last` negated.
Data Negated(const Data& vector, size_t first, size_t last) {
    std::vector<Data> items(vector.Items().begin(), vector.Items().end());
    for (size_t axis = first; axis <= last && axis < items.size(); ++axis) {
        items[axis] = Negated(items[axis]);
    }
    return Data::MakeList(std::move(items), vector.GetPlace());
}

Data FlippedShapes(const Data& shapes) {
    const Data::Place place = shapes.GetPlace();
    const Data one = Data::MakeText("1", place);
    // A scale of -1, 1, 1 mirrors the group as a whole, so the numbers within the shapes can stay
    // as written.
    const Data flip = Data::MakeList({Negated(one), one, one}, place);
    return Data::MakeList({Data::MakeMap({{"group", shapes}, {"scale", flip}}, place)}, place);
}

// A path such as "arm*/muzzle" has its pairs resolved too.
Data TextForSide(const Data& data, Side side) {
    std::string text = data.Text();
    // Starts at 1, so a star at the very start of the text stays. So does one followed by anything
    // but a slash or the end, which keeps the product in "2 * 3" intact.
    for (size_t i = 1; i < text.size(); ++i) {
        if (text[i] == '*' && (i + 1 == text.size() || text[i + 1] == '/')) {
            text[i] = side == Side::RIGHT ? 'R' : 'L';
        }
    }
    return Data::MakeText(std::move(text), data.GetPlace());
}

Data ForSide(const Data& data, Side side);

Data ValueForSide(const std::string& key, const Data& value, Side side) {
    // Shapes return before the walk, so stars and side keys within them are left as written on
    // both sides.
    if (key == "shapes") {
        return side == Side::LEFT ? FlippedShapes(value) : value;
    }
    if (side == Side::LEFT && (key == "at" || key == "center") && value.IsList()) {
        return Negated(value, 0, 0);
    }
    // A mirror across x keeps the turn about x and reverses the other two: 10, 20, 30 becomes 10,
    // -20, -30. A turn given as one text is negated whole.
    if (side == Side::LEFT && key == "turn" && !value.IsMap()) {
        return value.IsText() ? Negated(value) : Negated(value, 1, 2);
    }
    return ForSide(value, side);
}

Data ForSide(const Data& data, Side side) {
    if (data.IsText()) {
        return data.Text().find('*') == std::string::npos ? data : TextForSide(data, side);
    }
    if (data.IsList()) {
        std::vector<Data> items;
        for (const Data& item : data.Items()) {
            items.push_back(ForSide(item, side));
        }
        return Data::MakeList(std::move(items), data.GetPlace());
    }
    if (data.IsNothing()) {
        return data;
    }
    const Data* own = data.Find(side == Side::RIGHT ? "R" : "L");
    // Merged before the values are mirrored, so what stands under "L" is written as if for the
    // right: an `at` of 2, 0 there ends up at -2, 0.
    const Data merged = own ? Merge(data, *own) : data;
    std::vector<Data::Entry> entries;
    for (const auto& [key, value] : merged.Entries()) {
        if (key != "R" && key != "L") {
            entries.push_back({key, ValueForSide(key, value, side)});
        }
    }
    return Data::MakeMap(std::move(entries), data.GetPlace());
}

} // namespace

bool IsPair(std::string_view name) {
    return name.ends_with('*');
}

std::string RightOf(std::string_view pair) {
    return WithEnding(pair, 'R');
}

std::string LeftOf(std::string_view pair) {
    return WithEnding(pair, 'L');
}

std::string OtherSide(std::string_view name) {
    // The letter before the ending must not be a capital, so "armR" changes but "XR" stays. The
    // cast is needed because isupper is undefined for negative characters.
    const bool isSided = name.size() > 1 && !std::isupper(static_cast<unsigned char>(name[name.size() - 2]));
    if (isSided && (name.back() == 'R' || name.back() == 'L')) {
        return WithEnding(name, name.back() == 'R' ? 'L' : 'R');
    }
    return std::string(name);
}

std::vector<Data> SidesOf(const Data& node) {
    const Data* name = node.Find("name");
    if (!name || !IsPair(name->Text())) {
        return {node};
    }
    return {ForSide(node, Side::RIGHT), ForSide(node, Side::LEFT)};
}

} // namespace engine

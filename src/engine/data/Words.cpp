/*
 * Helpers that split, wrap or convert values while keeping the place they came from.
 */
#include "engine/data/Words.h"

#include <sstream>

namespace engine {

std::vector<Data> Words(const Data& text) {
    std::vector<Data> words;
    std::istringstream stream(text.Text());
    for (std::string word; stream >> word;) {
        words.push_back(Data::MakeText(word, text.GetPlace()));
    }
    return words;
}

std::span<const Data> OneOrMany(const Data& data) {
    // A lone value is viewed where it is, so `data` must outlive the span.
    return data.IsList() || data.IsNothing() ? data.Items() : std::span(&data, 1);
}

Data KeyOf(const Data::Entry& entry) {
    return Data::MakeText(entry.key, entry.value.GetPlace());
}

} // namespace engine

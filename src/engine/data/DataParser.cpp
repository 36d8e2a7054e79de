/*
 * Turns YAML text into a Data tree by pulling one libyaml event at a time and descending
 * recursively into lists and maps. The parser holds a single current event, which the reading
 * methods share: each starts on the first event of its value and leaves the last one current.
 * Syntax errors, aliases, repeated keys and second documents end in a failure with file and line.
 */
#include <algorithm>
#include <set>

#include <fmt/format.h>
#include <yaml.h>

#include "engine/data/Data.h"

namespace engine {
namespace {

// Builds Data from libyaml's stream of events.
class Parser {
public:
    Parser(std::string_view yaml, const std::string* file) : yaml(yaml), file(file) {
        yaml_parser_initialize(&parser);
        // An empty view may hold a null pointer, which libyaml asserts against.
        const char* text = yaml.empty() ? "" : yaml.data();
        yaml_parser_set_input_string(&parser, reinterpret_cast<const unsigned char*>(text), yaml.size());
    }
    // The parser and the event own libyaml memory, which a copy would free a second time.
    Parser(const Parser&) = delete;

    ~Parser() {
        yaml_event_delete(&event);
        yaml_parser_delete(&parser);
    }

    // The events come as stream start, document start, the value, document end, stream end. An
    // empty file has the stream end in second place and reads as nothing.
    Data ReadDocument() {
        Advance();
        if (Advance() == YAML_STREAM_END_EVENT) {
            return Data::MakeNothing(Here());
        }
        Advance();
        Data document = ReadValue();
        Advance();
        if (Advance() != YAML_STREAM_END_EVENT) {
            Fail(Here(), "a file holds one document");
        }
        return document;
    }

private:
    // Frees the previous event first, so whatever is needed from it must be copied before the next
    // call.
    yaml_event_type_t Advance() {
        yaml_event_delete(&event);
        if (!yaml_parser_parse(&parser, &event)) {
            // Bad bytes are found ahead of the parsing, and only their offset is known.
            const auto line = parser.error == YAML_READER_ERROR
                                  ? std::ranges::count(yaml.substr(0, parser.problem_offset), '\n')
                                  : parser.problem_mark.line;
            Fail({file, static_cast<int>(line) + 1}, parser.problem);
        }
        return event.type;
    }

    Data::Place Here() const { return {file, static_cast<int>(event.start_mark.line) + 1}; }

    [[noreturn]] static void Fail(Data::Place place, std::string_view message) {
        Data::MakeNothing(place).Fail(message);
    }

    Data ReadValue() {
        switch (event.type) {
        case YAML_SCALAR_EVENT:
            return ReadScalar();
        case YAML_SEQUENCE_START_EVENT:
            return ReadList();
        case YAML_MAPPING_START_EVENT:
            return ReadMap();
        default:
            Fail(Here(), "aliases are not supported: use a template or a constant");
        }
    }

    Data ReadScalar() {
        std::string text(reinterpret_cast<const char*>(event.data.scalar.value), event.data.scalar.length);
        // Only unquoted text can mean nothing. A quoted "" stays an empty text, and the word null
        // stays a text.
        if (event.data.scalar.style == YAML_PLAIN_SCALAR_STYLE && (text.empty() || text == "~")) {
            return Data::MakeNothing(Here());
        }
        return Data::MakeText(std::move(text), Here());
    }

    Data ReadList() {
        // Taken before the loop, since Here would later give the place of a child.
        const Data::Place place = Here();
        std::vector<Data> items;
        while (Advance() != YAML_SEQUENCE_END_EVENT) {
            items.push_back(ReadValue());
        }
        return Data::MakeList(std::move(items), place);
    }

    Data ReadMap() {
        const Data::Place place = Here();
        std::vector<Data::Entry> entries;
        while (Advance() != YAML_MAPPING_END_EVENT) {
            // Text fails on a key that is a list, a map or empty.
            std::string key = ReadValue().Text();
            if (std::ranges::count(entries, key, &Data::Entry::key) > 0) {
                Fail(Here(), fmt::format("'{}' is given twice", key));
            }
            Advance();
            entries.push_back({std::move(key), ReadValue()});
        }
        return Data::MakeMap(std::move(entries), place);
    }

    std::string_view yaml;
    const std::string* file;
    yaml_parser_t parser{};
    yaml_event_t event{};
};

} // namespace

Data Data::Parse(std::string_view yaml, std::string_view fileName) {
    // Places keep pointers to these names. A set never moves its elements, so the pointers survive
    // later insertions, and parsing a file again reuses its name.
    static std::set<std::string, std::less<>> fileNames;
    return Parser(yaml, &*fileNames.emplace(fileName).first).ReadDocument();
}

} // namespace engine

/*
 * Keeps a JSON tree behind an immutable shared value, so that Json.h needs nothing of nlohmann's
 * header. Copies of a Json share one tree, while reading a member or an item copies that subtree
 * into a tree of its own. With changes a copy of the whole tree and leaves the object it is called
 * on as it was.
 */
#include "engine/data/Json.h"

#include "engine/base/Strings.h"
#include "engine/data/JsonDepth.h"

namespace engine {

using Tree = nlohmann::ordered_json;

struct Json::Value {
    Tree tree;
};

Json::Json(Value value) : value(std::make_shared<const Value>(std::move(value))) {}
Json::Json() : Json(Value{}) {}
Json::Json(const std::string& text) : Json(Value{Tree(text)}) {}
Json::Json(int number) : Json(Value{Tree(number)}) {}
Json::Json(bool truth) : Json(Value{Tree(truth)}) {}

Json Json::Object() {
    return Json(Value{Tree::object()});
}

Json Json::Array(const std::vector<Json>& items) {
    Tree tree = Tree::array();
    for (const Json& item : items) {
        tree.push_back(item.value->tree);
    }
    return Json(Value{std::move(tree)});
}

std::optional<Json> Json::Parse(std::string_view text) {
    Tree tree = ParseJson<Tree>(text);
    if (tree.is_discarded()) {
        return std::nullopt;
    }
    return Json(Value{std::move(tree)});
}

bool Json::IsNull() const {
    return value->tree.is_null();
}

bool Json::IsObject() const {
    return value->tree.is_object();
}

// The library's find gives end() for a tree that is not an object, so looking into a list, a text
// or null gives null too.
Json Json::operator[](std::string_view key) const {
    const auto member = value->tree.find(std::string(key));
    return member == value->tree.end() ? Json() : Json(Value{*member});
}

std::vector<Json> Json::Items() const {
    std::vector<Json> items;
    if (value->tree.is_array()) {
        for (const Tree& item : value->tree) {
            items.push_back(Json(Value{item}));
        }
    }
    return items;
}

std::string Json::Text() const {
    if (value->tree.is_string()) {
        return value->tree.get<std::string>();
    }
    return IsNull() ? "" : ToString();
}

// Goes by the text, so the number 12 and the string "12" give the same result.
std::optional<int> Json::Integer() const {
    return strings::ToInteger(Text());
}

std::optional<bool> Json::Truth() const {
    return value->tree.is_boolean() ? std::optional(value->tree.get<bool>()) : std::nullopt;
}

Json Json::With(std::string_view key, const Json& member) const {
    Tree tree = value->tree;
    // On a null tree operator[] makes an object first; on a list, a text or a number it throws.
    tree[std::string(key)] = member.value->tree;
    return Json(Value{std::move(tree)});
}

std::string Json::ToString() const {
    constexpr int ONE_LINE = -1;
    // Bytes that are not valid UTF-8 become the replacement character, where the default handler
    // would throw.
    return value->tree.dump(ONE_LINE, ' ', false, Tree::error_handler_t::replace);
}

} // namespace engine

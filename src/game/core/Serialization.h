#pragma once

#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>

namespace game::NX {

// Gives a dictionary the form of two parallel lists, for stores that hold only lists.
template <class Key, class Value = void>
class Serialization {
public:
    explicit Serialization(std::map<Key, Value> target = {}) : target(std::move(target)) {}

    const std::map<Key, Value>& ToDictionary() const { return target; }

    void BeforeWrite() {
        keys.clear();
        values.clear();
        for (const auto& [key, value] : target) {
            keys.push_back(key);
            values.push_back(value);
        }
    }

    // Surplus keys or values are dropped. A repeated key throws, and the entries before it stay.
    void AfterRead() {
        target.clear();
        for (size_t i = 0; i < std::min(keys.size(), values.size()); ++i) {
            if (!target.emplace(keys[i], values[i]).second) {
                throw std::invalid_argument("a key occurs twice");
            }
        }
    }

    std::vector<Key> keys;
    std::vector<Value> values;

private:
    std::map<Key, Value> target;
};

// Gives a list a record around it, for stores whose top level must be one.
template <class T>
class Serialization<T, void> {
public:
    explicit Serialization(std::vector<T> target = {}) : target(std::move(target)) {}

    const std::vector<T>& ToList() const { return target; }

private:
    std::vector<T> target;
};

} // namespace game::NX

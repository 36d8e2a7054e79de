#pragma once

#include <string_view>

#include "engine/scene/ComponentType.h"

namespace engine {

// The component classes that content may name. Each folder's Register.cpp lists its own.
class ComponentRegistry {
public:
    struct Entry {
        const ComponentType* type = nullptr;
        bool isShorthand = false;
    };

    // Content names each class as the code does, without its namespace.
    template <class... T>
    static void Add() {
        (Add(TypeName<T>(), {&ComponentType::Of<T>()}), ...);
    }

    // Lets a node say `key: value` for `T: {key: value}`.
    template <class T>
    static void AddShorthand(std::string_view key) {
        Add(key, {&ComponentType::Of<T>(), true});
    }

    static const Entry* Find(std::string_view key);

private:
    static void Add(std::string_view key, Entry entry);
};

} // namespace engine

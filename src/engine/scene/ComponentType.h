#pragma once

#include <memory>
#include <string_view>

#include "engine/base/Names.h"
#include "engine/scene/Component.h"

namespace engine {

// What loading and cloning need to know of a component class.
struct ComponentType {
    std::string_view name;
    std::unique_ptr<Component> (*create)();

    template <class T>
    static const ComponentType& Of() {
        static constexpr ComponentType TYPE{
            TypeName<T>(), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); }};
        return TYPE;
    }
};

} // namespace engine

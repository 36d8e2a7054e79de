/*
 * Ends an object's life as its Refs see it: the Lifeline is marked FREED, then deletes itself with
 * its last holder, the object counting as the first.
 */
#include "engine/base/Object.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/base/Ref.h"

namespace engine {

void Object::Lifeline::Release() {
    if (--holders == 0) {
        delete this;
    }
}

Object::~Object() {
    lifeline->state = Lifeline::State::FREED;
    lifeline->Release();
}

void detail::ThrowAbsent(std::string_view typeName) {
    throw std::logic_error(fmt::format("use of an absent {}", typeName));
}

} // namespace engine

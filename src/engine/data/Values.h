#pragma once

#include <span>
#include <string>

#include "engine/data/Data.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Gradient.h"
#include "engine/math/Math.h"

// How the basic types are written in content files; docs/content.md lists the forms.

namespace engine {

void ReadValue(const Data& data, Data& value);
void ReadValue(const Data& data, bool& value);
void ReadValue(const Data& data, int& value);
void ReadValue(const Data& data, float& value);
void ReadValue(const Data& data, std::string& value);
void ReadValue(const Data& data, Vec2& value);
void ReadValue(const Data& data, Vec3& value);
void ReadValue(const Data& data, Vec4& value);
void ReadValue(const Data& data, Color& value);
void ReadValue(const Data& data, Curve& value);
void ReadValue(const Data& data, Gradient& value);

// The items of a list that must have from `least` to `most` of them.
std::span<const Data> ReadItems(const Data& data, size_t least, size_t most);

// Which of `names` the text is, ignoring case and underscores. Empty names never match.
int ReadChoice(const Data& data, std::span<const std::string_view> names);

} // namespace engine

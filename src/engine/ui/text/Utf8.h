#pragma once

#include <string>
#include <string_view>

namespace engine {

// Malformed bytes become U+FFFD, so typed or saved text can never derail the reader.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

} // namespace engine

/*
 * Lays the values and the revision out as bytes and hashes them. The map is sorted by key, so
 * equal saves give equal digests whatever the order of writing. SaveFile compares stored digests
 * with new ones, so a change of this layout would make existing saves read as damaged.
 */
#include "engine/platform/SaveDigest.h"

#include <array>
#include <bit>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>

namespace engine {
namespace {

template <class Number>
void AppendNumber(std::string& bytes, Number number) {
    const auto bits = static_cast<std::uint64_t>(number);
    for (int shift = 0; shift < 64; shift += 8) {
        bytes.push_back(static_cast<char>((bits >> shift) & 0xff));
    }
}

void AppendText(std::string& bytes, std::string_view text) {
    // The length keeps neighbours apart: "ab" then "c" differs from "a" then "bc".
    AppendNumber(bytes, text.size());
    bytes += text;
}

// Each value with its type and its length, so that no two different saves make the same bytes.
std::string Serialise(const SavedValues& values, std::int64_t revision) {
    std::string bytes;
    AppendNumber(bytes, revision);
    for (const auto& [key, value] : values) {
        AppendText(bytes, key);
        // Without the type, the int 0 and the float 0 would give the same bytes. This makes the
        // order of types in SavedValue part of the layout.
        AppendNumber(bytes, value.index());
        if (const int* integer = std::get_if<int>(&value)) {
            AppendNumber(bytes, *integer);
        } else if (const float* real = std::get_if<float>(&value)) {
            // The bits, since converting the number itself would turn 1.5 into 1.
            AppendNumber(bytes, std::bit_cast<std::uint32_t>(*real));
        } else {
            AppendText(bytes, std::get<std::string>(value));
        }
    }
    return bytes;
}

} // namespace

std::string DigestOf(const SavedValues& values, std::int64_t revision) {
    const std::string bytes = Serialise(values, revision);
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_sha256(), nullptr) != 1) {
        throw std::runtime_error("SHA-256 is not available");
    }
    std::string text;
    for (unsigned int i = 0; i < size; ++i) {
        text += fmt::format("{:02x}", digest[i]);
    }
    return text;
}

} // namespace engine

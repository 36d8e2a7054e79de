/*
 * Turns integer lists into dotted text and back, adds without overflow, and cuts or invents player
 * names. Decoding is strict, so damaged text yields nothing instead of partial data. The functions
 * share no state.
 */
#include "game/core/save/SaveEncodings.h"

#include <charconv>
#include <climits>

#include "game/Prelude.h"

namespace game {

std::string EncodeRecord(std::initializer_list<int> pieces) {
    return fmt::format("{}", fmt::join(pieces, "."));
}

std::optional<std::vector<int>> DecodeRecord(std::string_view text, size_t count) {
    std::vector<int> pieces;
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, text.find_first_of(". "));
        // The last piece has no separator after it, so the length is capped to stay inside the
        // text.
        text.remove_prefix(std::min(piece.size() + 1, text.size()));
        if (piece.empty()) {
            continue;
        }
        const auto [end, error] = std::from_chars(piece.begin(), piece.end(), pieces.emplace_back());
        // Checking `end` rejects "12x", which from_chars alone would read as 12.
        if (error != std::errc() || end != piece.end()) {
            return std::nullopt;
        }
    }
    return pieces.size() == count ? std::optional(pieces) : std::nullopt;
}

int SaturatingAdd(int a, int b) {
    return static_cast<int>(std::clamp<int64_t>(int64_t{a} + b, INT_MIN, INT_MAX));
}

std::string CutPlayerName(std::string_view name) {
    int units = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        const auto byte = static_cast<unsigned char>(name[i]);
        const bool continuesCharacter = (byte & 0xc0) == 0x80;
        const bool needsSurrogates = byte >= 0xf0;
        // Only a character's first byte adds units, so the limit is crossed there and the cut
        // can't split a character.
        units += continuesCharacter ? 0 : (needsSurrogates ? 2 : 1);
        if (units > MAX_NAME_LENGTH) {
            return std::string(name.substr(0, i));
        }
    }
    return std::string(name);
}

std::string GeneratePlayerName() {
    constexpr std::string_view CHARACTERS = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    std::string name = "玩家";
    for (int i = 0; i < 6; ++i) {
        name += CHARACTERS[Random::Range(0, static_cast<int>(CHARACTERS.size()))];
    }
    return name;
}

} // namespace game

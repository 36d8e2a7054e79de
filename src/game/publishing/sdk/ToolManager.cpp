/*
 * Edits the SDK's maps and turns them into text and back, with a Base64 encoder and a JSON check
 * beside them. The functions share no state; StringToDic reads what DicToString writes and relies
 * on Put to settle repeated keys.
 */
#include "game/publishing/sdk/ToolManager.h"

#include "engine/base/Strings.h"
#include "engine/data/Json.h"

namespace game::Zq {

// The map is a sequence of pairs searched from the front, so entries keep the order in which they
// were added, and a replaced value stays at its key's old place.
void ToolManager::Put(NativeMap& map, std::string key, std::string value) {
    const auto entry = std::ranges::find(map, key, &NativeMap::value_type::first);
    if (entry == map.end()) {
        map.emplace_back(std::move(key), std::move(value));
    } else {
        entry->second = std::move(value);
    }
}

std::string ToolManager::DictionaryToJson(const NativeMap& map) {
    Json object = Json::Object();
    for (const auto& [key, value] : map) {
        object = object.With(key, Json(value));
    }
    return object.ToString();
}

std::string ToolManager::DicToString(const NativeMap& map) {
    std::string text;
    for (const auto& [key, value] : map) {
        text += fmt::format("{}|{}\\", key, value);
    }
    return text;
}

NativeMap ToolManager::StringToDic(std::string_view text) {
    NativeMap map;
    for (const std::string& pair : strings::Split(text, "\\")) {
        // A piece without exactly one bar is skipped, which also disposes of the empty piece after
        // the last backslash. For a|1\b|2\a|3 the result is a=3, b=2.
        if (const std::vector<std::string> parts = strings::Split(pair, "|"); parts.size() == 2) {
            Put(map, parts[0], parts[1]);
        }
    }
    return map;
}

std::string ToolManager::Base64Encode(std::string_view text) {
    constexpr std::string_view DIGITS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string encoded;
    for (size_t start = 0; start < text.size(); start += 3) {
        const std::string_view bytes = text.substr(start, 3);
        std::uint32_t group = 0;
        for (size_t i = 0; i < 3; ++i) {
            // The cast keeps bytes above 127 from being sign-extended over the rest of the group.
            // Absent bytes count as zero.
            group = group << 8 | (i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0);
        }
        for (size_t i = 0; i < 4; ++i) {
            // n input bytes give n + 1 digits and the rest is padding: "Ma" makes the group
            // 0x4D6100, whose digits 19, 22 and 4 give "TWE=".
            encoded += i <= bytes.size() ? DIGITS[(group >> (18 - 6 * i)) % DIGITS.size()] : '=';
        }
    }
    return encoded;
}

// Just an object will do: an array such as [1] is valid JSON but answers false.
bool ToolManager::IsJson(std::string_view text) {
    return Json::Parse(text).value_or(Json()).IsObject();
}

} // namespace game::Zq

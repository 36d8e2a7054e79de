#pragma once

#include "game/publishing/sdk/AndroidBridge.h"

namespace game::Zq {

// The SDK's small services, and the text forms in which maps are handed to it.
class ToolManager {
public:
    static void ShockPhone() { AndroidBridge::CallFun("shockPhone"); }
    static void ShockPhoneTime(std::int64_t milliseconds) {
        AndroidBridge::CallFun("shockPhoneTime", {milliseconds});
    }
    static void ApplicationExit() { AndroidBridge::CallFun("applicationExit"); }
    static void SetKeyEnable() { AndroidBridge::CallFun("setKeyEnable"); }
    static void ShowToast(const std::string& text) { AndroidBridge::CallFun("showToast", {text}); }

    // The platform signs and sends nothing itself: the digests answer "", and no request routine runs.
    using TextHandler = std::function<void(const std::string&)>;
    static Routine Request(const std::string& /*url*/, const NativeMap& /*requestParams*/,
                           const TextHandler& /*onSuccess*/, const TextHandler& /*onError*/) {
        return {};
    }
    static void HttpRequest(const std::string& /*url*/, const NativeMap& /*requestParams*/,
                            const TextHandler& /*onSuccess*/, const TextHandler& /*onError*/) {}
    static std::string Md5(const std::string& /*str*/) { return ""; }
    static std::string HexUnicodeToStr(const std::string& /*strDecode*/) { return ""; }
    static std::string GenSign(const std::string& /*appKey*/, const NativeMap& /*dic*/) { return ""; }

    // Adds an entry, or gives a key that is there already its new value.
    static void Put(NativeMap& map, std::string key, std::string value);

    static std::string DictionaryToJson(const NativeMap& map);
    // Each entry as key, a bar, value and a backslash.
    static std::string DicToString(const NativeMap& map);
    static NativeMap StringToDic(std::string_view text);

    static std::string Base64Encode(std::string_view text);
    static bool IsJson(std::string_view text);
};

} // namespace game::Zq

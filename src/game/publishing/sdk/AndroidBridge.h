#pragma once

#include "engine/platform/NativeValue.h"
#include "game/Prelude.h"

namespace game::Zq {

// The game's one way to the publisher's SDK: calls by name. Later answers come as messages to the managers'
// nodes. With nothing on the other side a call is dropped, and answers false, 0 or an empty text.
class AndroidBridge {
public:
    static constexpr const char* BRIDGE_CLASS = "com.halcyra.game.AndroidBridge";
    static constexpr const char* FALLBACK_CLASS = "androidx.appcompat.app.nat.vm.AB";

    // A static method of the SDK's class or, where there is none, the activity's method of that name.
    template <class Result = void>
    static Result CallFun(std::string_view method, const NativeArguments& arguments = {}) {
        return As<Result>(CallSdk(method, arguments));
    }

    template <class Result = void>
    static Result CallActivityFun(std::string_view method, const NativeArguments& arguments = {}) {
        return As<Result>(CallActivity(method, arguments));
    }

private:
    static NativeValue CallSdk(std::string_view method, const NativeArguments& arguments);
    static NativeValue CallActivity(std::string_view method, const NativeArguments& arguments);

    template <class Result>
    static Result As([[maybe_unused]] const NativeValue& value) {
        if constexpr (!std::is_void_v<Result>) {
            return value.As<Result>();
        }
    }
};

} // namespace game::Zq

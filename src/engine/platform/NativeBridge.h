#pragma once

#include <string_view>

#include "engine/platform/NativeValue.h"

namespace engine {

// The way to the phone's own code: calls go out by name and return at once, and later answers come
// back as messages to scene objects. This base class is a device with nothing on the other side;
// the application installs one that has.
//
//     NativeBridge& bridge = NativeBridge::Current();
//     auto vibrator = bridge.Call(bridge.Activity(), "getSystemService", {"vibrator"}).As<NativeObject>();
//     bridge.Call(vibrator, "vibrate", {std::int64_t{12}});
class NativeBridge {
public:
    static NativeBridge& Current();
    // The bridge must last until the run ends.
    static void Install(NativeBridge& bridge);

    virtual ~NativeBridge() = default;

    virtual bool IsAndroid() const { return false; }
    // Null if there is no such class. Calls on the handle reach its static methods.
    virtual NativeObject FindClass(std::string_view name);
    virtual NativeObject Activity() { return {}; }

    // A null target, an unknown method and a call that fails on the other side all answer null.
    NativeValue Call(const NativeObject& target, std::string_view method,
                     const NativeArguments& arguments = {});

    // For the phone's side: queues a message for the scene object of that name.
    void Post(std::string object, std::string method, std::string payload);
    // Delivers the queued messages in order. One that is posted meanwhile waits for the next frame.
    void DeliverMessages();

protected:
    virtual NativeValue Invoke(const NativeObject& target, std::string_view method,
                               const NativeArguments& arguments);

private:
    struct Message {
        std::string object;
        std::string method;
        std::string payload;
    };

    std::vector<Message> messages;
};

} // namespace engine

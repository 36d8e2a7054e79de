#pragma once

#include <span>

#include "game/Prelude.h"

namespace game::Zq::Extend {

// The base of a manager that the SDK sends messages to. It lives for the whole run on a node named after its
// class, which is the address of those messages.
template <class T>
class MonoSingleton : public Component {
public:
    // Made on first use; absent while the program is quitting.
    static Ref<T> Instance() {
        if (Scene::IsQuitting()) {
            return nullptr;
        }
        if (!mInstance) {
            mInstance = &FindOrAdd();
            Scene::KeepAcrossLoads(mInstance->Owner());
        }
        return mInstance;
    }

protected:
    struct Receiver {
        std::string_view message;
        void (T::*receive)(std::string_view payload);
    };

    // For OnMessage. Returns whether one of the receivers took it.
    bool Dispatch(std::span<const Receiver> receivers, std::string_view message, std::string_view payload) {
        const auto receiver = std::ranges::find(receivers, message, &Receiver::message);
        if (receiver == receivers.end()) {
            return false;
        }
        (static_cast<T*>(this)->*receiver->receive)(payload);
        return true;
    }

private:
    static T& FindOrAdd() {
        if (const std::vector<T*> existing = Scene::Root().GetAllInChildren<T>(); !existing.empty()) {
            if (existing.size() > 1) {
                engine::Log::Error("More than 1!");
            }
            return *existing.front();
        }
        const std::string name(TypeName<T>());
        engine::Log::Info("Instance Name: {}", name);
        Node* node = Scene::Find(name);
        return (node ? *node : Scene::Root().AddChild(name)).template Add<T>();
    }

    static inline Ref<T> mInstance;
};

} // namespace game::Zq::Extend

#pragma once

#include "game/Prelude.h"

namespace game::NX {

// The base of a component of which there is one for the whole run. It is made on first use unless a
// scene brings it, survives scene loads, and any later copy destroys its own node when it is created.
template <class T>
class SingletonComponent : public Component {
public:
    // Absent only when there is none and the program is shutting down.
    static Ref<T> inst() {
        if (!instance && !Scene::IsQuitting()) {
            Scene::Root().AddChild(fmt::format("NX.{}", TypeName<T>())).template Add<T>();
        }
        return instance;
    }

protected:
    // In place of OnCreate, and only for the copy that stays.
    virtual void OnCreateInstance() {}

private:
    void OnCreate() final {
        if (instance) {
            Owner().DestroyNow();
            return;
        }
        instance = static_cast<T*>(this);
        Scene::KeepAcrossLoads(Owner());
        OnCreateInstance();
    }

    static inline Ref<T> instance;
};

} // namespace game::NX

#pragma once

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "support/EngineTest.h"

namespace engine {

// A canvas and a finger. The screen has two pixels to a canvas unit, and points are given in canvas
// units from the centre.
class InterfaceTest : public EngineTest {
protected:
    using Kind = InputEvent::Kind;

    InterfaceTest() { Screen::SetSize({1080, 2160}); }

    Node& BuildCanvas(const std::string& children) { return Build("Canvas: {}\nchildren:\n" + children); }

    template <class T>
    static T& Get(std::string_view name) {
        return Named(name).Require<T>();
    }
    static Node& Named(std::string_view name) { return *Scene::Root().FindDescendant(name); }
    static Vec2 OnScreen(Vec2 point) { return point * 2.0f + Screen::Size() / 2.0f; }

    void Send(InputEvent event) {
        Input::Push(std::move(event));
        Frames();
    }
    void Press(Vec2 point) { Send({.kind = Kind::POINTER_DOWN, .position = OnScreen(point)}); }
    void MoveTo(Vec2 point) { Send({.kind = Kind::POINTER_MOVE, .position = OnScreen(point)}); }
    void Release() { Send({.kind = Kind::POINTER_UP, .position = Input::PointerPosition()}); }
    void Tap(Vec2 point) {
        Press(point);
        Release();
    }
};

} // namespace engine

#pragma once

#include <memory>
#include <string>

#include "engine/platform/Viewport.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

// The game's window, with an OpenGL ES 3 context (24 bits of depth, 8 of stencil) that is current for
// as long as it lives. It shows the Screen, scaled and letterboxed. There is one at a time.
class Window {
public:
    enum class Kind {
        ON_DISPLAY, // As large as the display allows; multisampled if there is a GPU.
        AT_SIZE,    // The same, but no larger than the Screen.
        OFFSCREEN,  // Exactly the Screen's size. It needs no display.
    };

    // Throws FatalError if there is no display or no such context.
    explicit Window(Kind kind, std::string title = {});
    ~Window();

    // Passes what the player did on to Input. While minimised, it waits up to a second for an event.
    void PollEvents();
    bool IsMinimised() const { return isMinimised; }
    bool IsCloseRequested() const { return isCloseRequested; }

    // Where to draw. The bars around it are for the renderer to clear.
    Viewport View() const;
    void Present();
    // Drawing goes on in the background, so whoever times it must wait for it.
    void WaitUntilDrawn();

    // Whether the context draws on the processor, where multisampling doubles a frame's time.
    static bool IsSoftwareRendered();

private:
    // Keeps SDL's video started.
    class Video {
    public:
        explicit Video(Kind kind);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    struct Closer {
        void operator()(SDL_Window* window) const;
        void operator()(void* context) const;
    };

    bool Create(Vec2 size, int samples);
    void Handle(const SDL_Event& event);
    void HandleButton(const SDL_Event& event);
    void FollowTextEntry();
    Vec2 PointSize() const;
    Vec2 ToScreen(int x, int y) const;

    Video video;
    std::string title;
    std::unique_ptr<SDL_Window, Closer> window;
    std::unique_ptr<void, Closer> context;
    bool isMinimised = false;
    bool isCloseRequested = false;
};

} // namespace engine

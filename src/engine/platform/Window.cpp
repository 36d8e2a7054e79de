/*
 * Opens an SDL window with an OpenGL ES context and turns SDL's events into Input events. The
 * constructor starts video, creates the window and context once to learn which renderer it got,
 * perhaps again with multisampling, and shows the window last. PollEvents follows the text entry
 * that Device asks for, drains SDL's queue through Handle and refreshes the minimised state.
 * Drawing is measured in pixels but events in points, so View and ToScreen each letterbox the
 * Screen into a size of their own.
 */
#include "engine/platform/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include "engine/base/FatalError.h"
#include "engine/base/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"

namespace engine {
namespace {

using EventKind = InputEvent::Kind;

constexpr int GPU_SAMPLES = 4;
constexpr int SMALLEST_SIDE = 120;
constexpr float SHARE_OF_DISPLAY = 0.9f; // Leaves room for a title bar.

// PushKey drops a key that has no entry here. Several keycodes may share one Key, as both Enter
// keys do.
constexpr std::pair<SDL_Keycode, Key> KEYS[] = {
    {SDLK_ESCAPE, Key::BACK},
    {SDLK_AC_BACK, Key::BACK},
    {SDLK_RETURN, Key::ENTER},
    {SDLK_KP_ENTER, Key::ENTER},
    {SDLK_BACKSPACE, Key::BACKSPACE},
    {SDLK_SPACE, Key::SPACE},
    {SDLK_LEFT, Key::LEFT},
    {SDLK_RIGHT, Key::RIGHT},
    {SDLK_f, Key::F},
    {SDLK_g, Key::G},
    {SDLK_i, Key::I},
    {SDLK_l, Key::L},
    {SDLK_o, Key::O},
    {SDLK_p, Key::P},
    {SDLK_r, Key::R},
    {SDLK_t, Key::T},
    {SDLK_u, Key::U},
    {SDLK_y, Key::Y},
};

bool IsSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value != nullptr && *value != '\0';
}

// Left to itself, SDL answers a missing display by running unseen on its offscreen driver.
const char* DisplayDrivers() {
    // SDL tries a comma-separated list in order, so with both variables set X11 comes first and
    // Wayland is the fallback.
    if (IsSet("WAYLAND_DISPLAY")) {
        return IsSet("DISPLAY") ? "x11,wayland" : "wayland";
    }
    return "x11";
}

// Takes the largest size of the Screen's shape within 90% of the display. A 720x1280 Screen on a
// 1920x1080 display has 1728x972 to fit into: the scale is 972 / 1280 = 0.759, which gives
// 547x972.
Vec2 StartingSize(Window::Kind kind) {
    SDL_Rect display{};
    if (kind == Window::Kind::OFFSCREEN || SDL_GetDisplayUsableBounds(0, &display) != 0) {
        return Screen::Size();
    }
    const Viewport fit = Viewport::Letterbox(Screen::Size(), Vec2(display.w, display.h) * SHARE_OF_DISPLAY);
    const Vec2 largest(fit.width, fit.height);
    // Measured against the whole usable display, not the 90% share, so AT_SIZE may keep a Screen
    // that is slightly larger than the share.
    const bool fitsAsItIs = Screen::Width() <= display.w && Screen::Height() <= display.h;
    return kind == Window::Kind::AT_SIZE && fitsAsItIs ? Screen::Size() : largest;
}

std::string_view RendererName() {
    // The result is null when no context is current, and a string_view must not be built from
    // null.
    const GLubyte* name = glGetString(GL_RENDERER);
    return name ? reinterpret_cast<const char*>(name) : "";
}

void PushKey(const SDL_KeyboardEvent& event) {
    const auto* found = std::ranges::find(KEYS, event.keysym.sym, &std::pair<SDL_Keycode, Key>::first);
    // Holding a key down makes SDL repeat its press. Only Backspace passes the repeats on, so that
    // holding it goes on deleting.
    if (found != std::end(KEYS) && (event.repeat == 0 || found->second == Key::BACKSPACE)) {
        const EventKind kind = event.type == SDL_KEYDOWN ? EventKind::KEY_DOWN : EventKind::KEY_UP;
        Input::Push({.kind = kind, .key = found->second});
    }
}

} // namespace

// The hints must be set before SDL_InitSubSystem, which picks the driver. Offscreen overrides even
// an SDL_VIDEODRIVER environment variable; with normal priority that variable wins over the list.
Window::Video::Video(Kind kind) {
    const bool isOffscreen = kind == Kind::OFFSCREEN;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, isOffscreen ? "offscreen" : DisplayDrivers(),
                            isOffscreen ? SDL_HINT_OVERRIDE : SDL_HINT_NORMAL);
    // SDL turns Ctrl-C into a request to close, which nobody would read without a real window.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, isOffscreen ? "1" : "0");
    // The first finger arrives as the mouse, and further fingers are ignored.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    // The click that gives the window focus also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Asks an X11 window manager to leave its compositor running while the window is open.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw FatalError(fmt::format("Cannot open a display ({}). Start the game from a graphical desktop.",
                                     SDL_GetError()));
    }
}

// Ends all of SDL, not just video. As the first member, video is destroyed last, after the context
// and the window, which still need SDL.
Window::Video::~Video() {
    SDL_Quit();
}

void Window::Closer::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

void Window::Closer::operator()(void* context) const {
    SDL_GL_DeleteContext(context);
}

Window::Window(Kind kind, std::string title) : video(kind), title(std::move(title)) {
    // The video member is already initialised here, as StartingSize needs for asking SDL about the
    // display.
    const Vec2 size = StartingSize(kind);
    // Only a context can tell whether there is a GPU, and its samples are fixed when it is made.
    bool isCreated = Create(size, 0);
    if (isCreated && kind != Kind::OFFSCREEN && !IsSoftwareRendered()) {
        // Each Create destroys the previous pair, so when multisampling fails the plain one has to
        // be made again.
        isCreated = Create(size, GPU_SAMPLES) || Create(size, 0);
    }
    if (!isCreated) {
        throw FatalError(
            fmt::format("Cannot start OpenGL ES 3 ({}). Install your graphics driver, or libgl1-mesa-dri.",
                        SDL_GetError()));
    }
    GLint samples = 0;
    glGetIntegerv(GL_SAMPLES, &samples);
    Log::Info("Drawing with {}, {} samples", RendererName(), samples);
    // Swapping does not wait for the display's refresh, so Present sets no frame rate.
    SDL_GL_SetSwapInterval(0);
    SDL_SetWindowMinimumSize(window.get(), SMALLEST_SIDE, SMALLEST_SIDE);
    // SDL can start with text input already on; FollowTextEntry turns it on when an area is asked
    // for.
    SDL_StopTextInput();
    SDL_ShowWindow(window.get());
}

Window::~Window() = default;

// Replaces the window and context, and returns false if either can't be made. The context goes
// before the window it belongs to. The attributes come before SDL_CreateWindow because they decide
// the window's pixel format, which can't be changed later.
bool Window::Create(Vec2 size, int samples) {
    context.reset();
    window.reset();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);

    const Uint32 flags =
        SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  RoundToInt(size.x), RoundToInt(size.y), flags));
    if (window) {
        context.reset(SDL_GL_CreateContext(window.get()));
    }
    return context != nullptr;
}

// Judges by the name of the current context's renderer, so a context must exist first. Without one
// the name is empty and the answer is false.
bool Window::IsSoftwareRendered() {
    const std::string_view name = RendererName();
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader", "Software"},
                               [&](const char* known) { return name.find(known) != std::string_view::npos; });
}

Viewport Window::View() const {
    glm::ivec2 pixels;
    SDL_GL_GetDrawableSize(window.get(), &pixels.x, &pixels.y);
    return Viewport::Letterbox(Screen::Size(), pixels);
}

void Window::Present() {
    SDL_GL_SwapWindow(window.get());
}

void Window::WaitUntilDrawn() {
    glFinish();
}

void Window::PollEvents() {
    FollowTextEntry();
    if (isMinimised) {
        constexpr int PATIENCE_MILLISECONDS = 1000;
        // With a null event SDL leaves what arrived in the queue, so the loop below still handles
        // it.
        SDL_WaitEventTimeout(nullptr, PATIENCE_MILLISECONDS);
    }
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        Handle(event);
    }
    // Read after the events, since they may have minimised or restored the window. A hidden window
    // counts as minimised.
    isMinimised = (SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        isCloseRequested = true;
        break;
    case SDL_MOUSEMOTION:
        Input::Push({.kind = EventKind::POINTER_MOVE, .position = ToScreen(event.motion.x, event.motion.y)});
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        HandleButton(event);
        break;
    case SDL_MOUSEWHEEL:
        Input::Push({.kind = EventKind::WHEEL, .wheel = event.wheel.preciseY});
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        PushKey(event.key);
        break;
    case SDL_TEXTINPUT:
        Input::Push({.kind = EventKind::TEXT, .text = event.text.text});
        break;
    case SDL_TEXTEDITING:
        Input::Push({.kind = EventKind::COMPOSITION, .text = event.edit.text});
        break;
    default:
        break;
    }
}

void Window::HandleButton(const SDL_Event& event) {
    const bool isDown = event.type == SDL_MOUSEBUTTONDOWN;
    const Vec2 position = ToScreen(event.button.x, event.button.y);
    // Clamping leaves a point unchanged only if it lies within the screen, edges included.
    const bool isOnScreen = position == glm::clamp(position, Vec2(0), Screen::Size());
    if (event.button.button == SDL_BUTTON_RIGHT) {
        // The right button acts as a key, so neither its position nor the bars matter. A left
        // release passes even on the bars; otherwise a press that began on the screen would never
        // end.
        Input::Push({.kind = isDown ? EventKind::KEY_DOWN : EventKind::KEY_UP, .key = Key::SECOND_BUTTON});
    } else if (event.button.button == SDL_BUTTON_LEFT && (isOnScreen || !isDown)) {
        // A press on the bars could reach a panel that is parked beside the screen.
        Input::Push({.kind = isDown ? EventKind::POINTER_DOWN : EventKind::POINTER_UP, .position = position});
    }
}

void Window::FollowTextEntry() {
    const std::optional<Rect>& area = Device::TextEntryArea();
    // Acts only when the wanted state and SDL's differ, that is, when text entry begins or ends.
    if (area.has_value() == (SDL_IsTextInputActive() == SDL_TRUE)) {
        return;
    }
    if (!area) {
        SDL_StopTextInput();
        return;
    }
    const Viewport view = Viewport::Letterbox(Screen::Size(), PointSize());
    const float scale = static_cast<float>(view.height) / Screen::Height();
    // SDL's rectangle runs down from the top, the Screen's up from the bottom. With a Screen 1280
    // high, a scale of 0.5 and no bars, an area from y 100 to 200 gets its top at (1280 - 200) *
    // 0.5 = 540 and a height of 50. Using view.y as the top margin works because the bars are
    // centred.
    const glm::ivec2 topLeft =
        Vec2(view.x, view.y) + Vec2(area->min.x, Screen::Height() - area->max.y) * scale;
    const glm::ivec2 size = (area->max - area->min) * scale;
    const SDL_Rect rectangle{topLeft.x, topLeft.y, size.x, size.y};
    SDL_StartTextInput();
    SDL_SetTextInputRect(&rectangle);
}

// Events come in points, of which a dense display has fewer than pixels.
Vec2 Window::PointSize() const {
    glm::ivec2 points;
    SDL_GetWindowSize(window.get(), &points.x, &points.y);
    return points;
}

Vec2 Window::ToScreen(int x, int y) const {
    const Vec2 size = PointSize();
    // SDL counts y from the top and Viewport from the bottom: in a window 600 points high, y = 0
    // becomes 600.
    const Vec2 fromBottomLeft(x, size.y - static_cast<float>(y));
    return Viewport::Letterbox(Screen::Size(), size).ToScreen(fromBottomLeft, Screen::Size());
}

} // namespace engine

#pragma once

namespace engine {
class Window;
}

namespace desktop {

class Application;

// Makes frames in real time, sleeping between them, until the window is closed or the game asks to
// quit. While the window is minimised the game is paused and no time passes for it.
void RunMainLoop(Application& application, engine::Window& window);

} // namespace desktop

#pragma once

namespace engine {

// One run of the engine, and the order of its frames. While it lives, the static services (Scene, Time,
// Input and the rest) work; its end destroys the scene and resets them all. There is one at a time.
class Engine {
public:
    Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    // Everything of a frame but the drawing, which needs no more than the scene as this leaves it.
    void Step(float realSeconds);

    // Tells the game that it has gone to the background, or come back, and commits the save.
    void SetPaused(bool paused);

    // Tells the game that the program is about to end, and commits the save.
    void Quit();

private:
    bool isPaused = false;
};

} // namespace engine

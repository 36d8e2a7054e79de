#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/model/MeshData.h"
#include "game/Prelude.h"
#include "game/core/tween/Easing.h"

namespace game {

enum class Space { LOCAL, WORLD };

// The cycle that every kind of tween shares: delays, repeats, directions, timed events and callbacks.
// Its owner keeps it as a member, sets the public fields, and restarts it as often as it likes.
//
// A tween runs on the tween host, so it goes on while its owner is inactive; destroying it, or the component
// that it is a member of, cancels it silently. An idle tween takes its first step inside Start. Every other
// change of state from outside, a restart included, takes effect at its next step.
class Tween : public Object {
public:
    enum class State { OFF, PAUSE, INIT, PREPARE, ACTIVE, DELAY, START_DELAY, REPEAT, FINISH };
    enum class Direction { FORWARD, BACKWARD, RANDOM };
    enum class Looping { OFF, REPEAT, PING_PONG };

    // A callback that fires once in each cycle, when the raw progress reaches `timePercent`.
    struct Event {
        Event(Action action, float timePercent)
            : action(std::move(action)), timePercent(Clamp01(timePercent)) {}

        Action action;
        float timePercent;
        bool fired = false;
    };

    // A start delay of 0 or more is answered by `onStartDelayComplete`; a positive one bypasses `startState`.
    void Start(float startDelay = -1);
    // Sets direction, time and easing, and starts: one run of a tween that serves both ways.
    void Play(Direction newDirection, float time, Easing newEasing);

    void Pause(State stateToReturn = State::OFF); // OFF returns to the current state.
    void Resume();
    void Break();
    void Finish();
    void RepeatImmediately();
    void UnfireTweenEvents();

    bool IsActive() const { return state != State::OFF; }
    State GetState() const { return state; }
    int TimesRepeatRemain() const { return timesRepeatRemain; }

    // At least 1/120 s. A running cycle keeps its progress.
    void SetTime(float seconds);
    float GetTime() const { return timeMin; }
    float Duration() const { return duration; }
    float CurrTime() const { return currTime; }
    float TimeLeft() const { return duration - currTime; }

    // Slows the active steps from the next cycle on. Anything outside (0, 1) means full speed.
    void SetTimeScale(float scale) { timeScale = scale > 0 && scale < 1 ? scale : 1; }
    float GetTimeScale() const { return timeScale; }

    void SetDelay(float seconds) { delayMin = delayMax = seconds; }
    float GetDelay(); // A fresh draw.
    float GetDeltaTime() const;

    float timeMin = 0; // Each cycle draws its duration from this range,
    float timeMax = 0;
    float delayMin = -1; // and the pause after it from this one.
    float delayMax = -1;
    float startFromPercent = 0;
    Easing easing;
    State startState = State::INIT;
    Direction direction = Direction::FORWARD;
    Looping looping = Looping::OFF;
    int timesRepeat = 0; // Cycles when looping; 0 is endless.
    bool unscaledDeltaTime = false;
    bool lateUpdate = false; // Step at the end of the frame, after the animators.
    bool onRepeatBeforeDelay = false;

    Action onStart;
    Action onStartDelayComplete;
    Action onPrepared;
    Action onRepeat;
    Action onBreak;
    Action onComplete;
    std::optional<Event> tweenEvent;
    std::vector<Event> tweenEvents;

    // Maths, dice and text that the whole game shares.

    static constexpr float minActionDelay = 0.077f;

    static float GetValuePercent(float min, float max, float value, bool clamp);
    static bool RandomBoolean();
    static float RandomRange(float a, float b); // Equal bounds cost no draw.
    static Vec3 RandomVector3(Vec3 a, Vec3 b);
    static Vec3 RandomVector3(float reach);
    static Vec3 RandomInversedVector3(Vec3 a, Vec3 b);
    static Vec3 RandomizeVector3(Vec3 vector); // Tosses a coin for each axis's sign.
    static Color RandomColor(Color a, Color b);
    static Vec3 GetRotation(const Node& node, Space space = Space::LOCAL); // In -180..180.
    static float SimplifyEulerAxis(float degrees) { return SignedAngle(degrees); }
    static Vec3 SimplifyEulerAngles(Vec3 degrees) { return SignedAngles(degrees); }
    static Vec3 Vector3Multiply(Vec3 a, Vec3 b) { return a * b; }
    static Vec3 DivideVector3(Vec3 a, Vec3 b) { return a / b; }
    static float Pythagoras(Vec2 vector) { return glm::length(vector); }
    static float Pythagoras(Vec3 vector) { return glm::length(vector); }
    static std::shared_ptr<MeshData> CloneMesh(const MeshData& mesh) {
        return std::make_shared<MeshData>(mesh);
    }
    static Color GetColorWithAlpha(Color color, float alpha) { return color.WithAlpha(alpha); }
    static Color GetColorWithAlphaMultiplied(Color color, float factor) {
        return color.WithAlpha(color.a * factor);
    }
    static std::string IntToOrdinal(int number);
    static std::string MonthToStr(int month);

    // A throttle on real time: true, and `lastTimePlayed` renewed, unless it is less than `minDelay` ago.
    static bool AllowLimitedAction(float& lastTimePlayed, float minDelay = minActionDelay);

protected:
    Tween() = default;
    Tween(float timeMin, float timeMax, Easing easing)
        : timeMin(timeMin), timeMax(timeMax), easing(std::move(easing)) {}

    // What a kind of tween supplies.
    virtual void BeginRun() {}
    virtual void PrepareCycle(bool /*forward*/) {}
    virtual const char* Objection() const { return nullptr; } // Why the prepared cycle cannot run.
    virtual void BeginActiveStep() {}
    virtual void Apply(float /*eased*/) {}
    virtual void ApplyFinal() {}

private:
    // What follows the handling of one state.
    enum class Then { GO_ON, WAIT, END };

    Routine Logic();
    Then Handle();
    Then Initialize();
    Then CountStartDelay();
    Then Prepare();
    Then Advance();
    Then EndCycle();
    Then CountDelay();
    Then Repeat();
    Then Complete();
    Then NoticeBreak();

    Then Become(State next);
    bool ChooseForward();
    bool IsOrphaned() const { return hasOwner && !owner; }

    // Any callback may destroy the tween. These return false if it did, and then nothing may be touched.
    template <class Work>
    bool Survives(Work work);
    bool Notify(const Action& callback);
    bool FireEvents(float progress);

    Ref<Component> owner = Component::BeingConstructed();
    bool hasOwner = owner;
    State state = State::OFF;
    State lastState = State::OFF;
    float duration = -1;
    float currTime = 0;
    float timeScale = 1;
    float startDelay = -1;
    float startDelayTimer = -1;
    float delayTimer = -1;
    int timesRepeatRemain = 0;
    bool skipsStartOfCycle = false;
    bool isCycleSlowed = false;
    bool isInFirstStep = false;
    RoutineHandle routine;
};

} // namespace game

/*
 * Runs a tween as a state machine inside one routine. Logic calls Handle repeatedly: GO_ON handles
 * the next state at once, WAIT lets a frame pass and END closes the routine. Calls such as Pause,
 * Break and Finish just change the state, which the routine acts on at its next step. Callbacks
 * may change the state or destroy the tween, so handlers check for both after running them.
 */
#include "game/core/tween/Tween.h"

#include "game/core/tween/TweenController.h"

namespace game {
namespace {

constexpr float MIN_TIME = 1.0f / 120;

bool CanStartFrom(Tween::State state) {
    using enum Tween::State;
    return state == PAUSE || state == INIT || state == PREPARE || state == DELAY || state == START_DELAY;
}

Component& Host() {
    if (TweenController::inst) {
        return *TweenController::inst;
    }
    return TweenController::RunHost();
}

} // namespace

template <class Work>
bool Tween::Survives(Work work) {
    // Tells whether the tween outlived `work`. After false the caller must leave without touching
    // a member, which is why `self` is tested before IsOrphaned.
    const Ref<Tween> self = this;
    work();
    return self && !IsOrphaned();
}

bool Tween::Notify(const Action& callback) {
    return !callback || Survives([&] { Call(callback); });
}

void Tween::Start(float startDelay) {
    this->startDelay = startDelay;
    // Set ahead of the checks, so that a routine already running starts over when it next reads
    // the state.
    state = State::INIT;
    if (isInFirstStep || routine.IsRunning() || Scene::IsQuitting()) {
        return;
    }
    if (!CanStartFrom(startState)) {
        Log::Error("Tween cannot be started from State {}", EnumName(startState));
        return;
    }
    Component& host = Host();
    // Kept in a local because the first step may destroy the tween. While that step runs `routine`
    // is not yet set, so isInFirstStep is what stops a callback's Start from launching a second
    // routine.
    RoutineHandle started;
    isInFirstStep = true;
    if (Survives([&] { started = host.StartRoutine(Logic()); })) {
        isInFirstStep = false;
        routine = started;
    }
}

void Tween::Play(Direction newDirection, float time, Easing newEasing) {
    direction = newDirection;
    easing = std::move(newEasing);
    SetTime(time);
    Start();
}

void Tween::Pause(State stateToReturn) {
    // Pausing twice must not store PAUSE as the state to return to, or Resume would have no
    // effect.
    if (state != State::OFF && state != State::PAUSE && state != State::FINISH) {
        lastState = stateToReturn == State::OFF ? state : stateToReturn;
        state = State::PAUSE;
    }
}

void Tween::Resume() {
    if (state == State::PAUSE) {
        state = lastState;
    }
}

void Tween::Break() {
    state = lastState = State::OFF;
}

void Tween::Finish() {
    if (IsActive()) {
        state = State::FINISH;
    }
}

void Tween::RepeatImmediately() {
    if (IsActive()) {
        state = State::REPEAT;
    }
}

void Tween::UnfireTweenEvents() {
    for (Event& event : tweenEvents) {
        event.fired = false;
    }
}

void Tween::SetTime(float seconds) {
    seconds = std::max(MIN_TIME, seconds);
    // Keeps the progress of a running cycle: 0.5 s into 2 s becomes 1 s into 4 s. Before the first
    // cycle there is no duration to scale by.
    if (duration > 0) {
        currTime *= seconds / duration;
    }
    timeMin = timeMax = duration = seconds;
}

float Tween::GetDelay() {
    // Setting just delayMin thus gives a fixed delay.
    delayMax = std::max(delayMin, delayMax);
    return RandomRange(delayMin, delayMax);
}

float Tween::GetDeltaTime() const {
    return unscaledDeltaTime ? TweenController::GetUnscaledDeltaTime() : Time::Delta();
}

Routine Tween::Logic() {
    const Ref<Tween> self = this;
    while (!IsOrphaned()) {
        const Then then = Handle();
        // `self` comes first, as the step may have destroyed the tween.
        if (!self || then == Then::END) {
            co_return;
        }
        if (then == Then::WAIT) {
            const Wait wait = lateUpdate ? EndOfFrame() : NextFrame();
            co_await wait;
        }
    }
}

Tween::Then Tween::Handle() {
    switch (state) {
    case State::INIT:
        return Initialize();
    case State::START_DELAY:
        return CountStartDelay();
    case State::PREPARE:
        return Prepare();
    case State::ACTIVE:
        return Advance();
    case State::DELAY:
        return CountDelay();
    case State::REPEAT:
        return Repeat();
    case State::FINISH:
        return Complete();
    case State::OFF:
        return NoticeBreak();
    case State::PAUSE:
        break;
    }
    return Then::WAIT;
}

Tween::Then Tween::Become(State next) {
    state = next;
    return Then::GO_ON;
}

Tween::Then Tween::Initialize() {
    BeginRun();
    if (!Notify(onStart)) {
        return Then::END;
    }
    skipsStartOfCycle = startFromPercent > 0;
    timesRepeatRemain = timesRepeat;
    if (startDelay > 0) {
        startDelayTimer = startDelay;
        return Become(State::START_DELAY);
    }
    // A start delay of 0 reports completion at once, while one of -0.5 or less, such as -1, skips
    // the callback.
    if (startDelay > -0.5f && !Notify(onStartDelayComplete)) {
        return Then::END;
    }
    if (startState == State::PAUSE) {
        Pause(State::PREPARE);
        return Then::GO_ON;
    }
    if (startState == State::DELAY && delayMin > 0) {
        delayTimer = GetDelay();
    }
    // INIT is replaced, since going on in it would initialise again without end.
    return Become(startState == State::INIT ? State::PREPARE : startState);
}

Tween::Then Tween::CountStartDelay() {
    startDelayTimer -= GetDeltaTime();
    if (startDelayTimer > 0) {
        return Then::WAIT;
    }
    return Notify(onStartDelayComplete) ? Become(State::PREPARE) : Then::END;
}

bool Tween::ChooseForward() {
    if (direction != Direction::RANDOM) {
        return direction == Direction::FORWARD;
    }
    const bool forward = RandomBoolean();
    // A random ping-pong draws once and then stores the result, so that Prepare can alternate from
    // it.
    if (looping == Looping::PING_PONG) {
        direction = forward ? Direction::FORWARD : Direction::BACKWARD;
    }
    return forward;
}

Tween::Then Tween::Prepare() {
    timeMax = std::max(timeMin, timeMax);
    PrepareCycle(ChooseForward());
    duration = RandomRange(timeMin, timeMax);
    // Break leads to NoticeBreak, so a refused tween still raises onBreak.
    if (const char* objection = duration > 0 ? Objection() : "Tween duration cannot be <= 0!") {
        Log::Error("{}", objection);
        Break();
        return Then::GO_ON;
    }

    // Only the first cycle of a run starts part-way: 0.25 of a 2 s cycle starts at 0.5 s, and
    // later cycles start at 0.
    currTime = std::exchange(skipsStartOfCycle, false) ? duration * startFromPercent : 0;
    isCycleSlowed = timeScale < 1;
    if (tweenEvent) {
        tweenEvent->fired = false;
    }
    UnfireTweenEvents();
    // Flipped for the next cycle, after PrepareCycle has been given this one's direction.
    if (looping == Looping::PING_PONG) {
        direction = direction == Direction::FORWARD ? Direction::BACKWARD : Direction::FORWARD;
    }

    if (!Notify(onPrepared)) {
        return Then::END;
    }
    // If onPrepared paused or otherwise redirected the tween, its choice of state stands.
    return state == State::PREPARE ? Become(State::ACTIVE) : Then::WAIT;
}

Tween::Then Tween::Advance() {
    if (!Survives([this] { BeginActiveStep(); })) {
        return Then::END;
    }
    currTime += GetDeltaTime() * (isCycleSlowed ? timeScale : 1);
    const float progress = currTime / duration;

    if (tweenEvent && !tweenEvent->fired && progress >= tweenEvent->timePercent) {
        tweenEvent->fired = true;
        if (!Notify(tweenEvent->action)) {
            return Then::END;
        }
        // The action chose another state, so that state is handled now and this step applies no
        // value.
        if (state != State::ACTIVE) {
            return Then::GO_ON;
        }
    }
    if (!FireEvents(progress)) {
        return Then::END;
    }
    // Progress may overshoot 1 here, so the end value is left to ApplyFinal.
    if (progress >= 1) {
        return EndCycle();
    }
    Apply(easing.Evaluate(progress));
    return Then::WAIT;
}

bool Tween::FireEvents(float progress) {
    // By index, since an action may replace the list.
    for (size_t i = 0; i < tweenEvents.size(); ++i) {
        Event& event = tweenEvents[i];
        // Marked as fired before the action runs, and only once its time is reached, since the
        // exchange comes after that test.
        if (event.timePercent <= progress && !std::exchange(event.fired, true) && !Notify(event.action)) {
            return false;
        }
    }
    return true;
}

Tween::Then Tween::EndCycle() {
    // The counter holds the cycles left, this one included: 3 plays three cycles. A counter of 0
    // is never lowered or matched, so it repeats without end.
    if (looping == Looping::OFF || timesRepeatRemain == 1) {
        timesRepeatRemain -= timesRepeatRemain == 1 ? 1 : 0;
        return Become(State::FINISH);
    }
    if (!Survives([this] { ApplyFinal(); })) {
        return Then::END;
    }
    timesRepeatRemain -= timesRepeatRemain > 1 ? 1 : 0;
    delayTimer = GetDelay();
    state = State::REPEAT;
    if (delayTimer <= 0) {
        return Then::GO_ON;
    }
    // Here onRepeat runs before the delay, and CountDelay then goes straight to PREPARE so that it
    // is not raised again.
    if (onRepeatBeforeDelay && !Notify(onRepeat)) {
        return Then::END;
    }
    if (state != State::REPEAT) {
        return Then::GO_ON;
    }
    state = State::DELAY;
    return Then::WAIT;
}

Tween::Then Tween::CountDelay() {
    delayTimer -= GetDeltaTime();
    return delayTimer > 0 ? Then::WAIT : Become(onRepeatBeforeDelay ? State::PREPARE : State::REPEAT);
}

Tween::Then Tween::Repeat() {
    // A callback that picks another state keeps it; otherwise the next cycle is prepared a frame
    // later.
    if (Notify(onRepeat) && state == State::REPEAT) {
        state = State::PREPARE;
    }
    return Then::WAIT;
}

Tween::Then Tween::Complete() {
    if (!Survives([this] { ApplyFinal(); }) || !Notify(onComplete)) {
        return Then::END;
    }
    // onComplete may have started the tween again, in which case this same routine carries on next
    // frame.
    if (state != State::FINISH) {
        return Then::WAIT;
    }
    state = State::OFF;
    return Then::END;
}

Tween::Then Tween::NoticeBreak() {
    // Likewise, a Start made from onBreak keeps the routine going; otherwise it ends here.
    return Notify(onBreak) && state != State::OFF ? Then::WAIT : Then::END;
}

} // namespace game

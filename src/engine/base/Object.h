#pragma once

namespace engine {

// Anything that a Ref can point to: nodes, components, and any plain class that others may outlive.
class Object {
public:
    // Outlives the object for as long as a Ref points at it.
    struct Lifeline {
        enum class State { ALIVE, DESTROYED, FREED };

        State state = State::ALIVE;
        int holders = 1;

        void Release();
    };

    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    bool IsDestroyed() const { return lifeline->state != Lifeline::State::ALIVE; }

protected:
    // From here on every Ref to the object tests as absent, although its memory is still there.
    void MarkDestroyed() { lifeline->state = Lifeline::State::DESTROYED; }

private:
    template <class T>
    friend class Ref;

    Lifeline* lifeline = new Lifeline;
};

} // namespace engine

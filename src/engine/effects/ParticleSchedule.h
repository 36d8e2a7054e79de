#pragma once

#include <optional>

namespace engine {

class Fields;

// When an effect gives birth: a burst at the start of each run, and a steady stream during it.
class ParticleSchedule {
public:
    struct Due {
        int burst = 0;
        int stream = 0;
    };

    void Bind(Fields& fields);

    void Start();
    void Stop() { running = false; }
    Due Advance(float seconds);

    bool IsRunning() const { return running; }
    bool IsEndless() const { return loop || (rate > 0 && !duration); }
    bool IsEmpty() const { return burst == 0 && rate == 0; }

private:
    int burst = 0;
    float rate = 0;
    float delay = 0;
    std::optional<float> duration;
    bool loop = false;

    bool running = false;
    bool burstPending = false;
    float time = 0; // Into the run; negative during the delay.
    float owed = 0; // The part of a particle that the stream has yet to emit.
};

} // namespace engine

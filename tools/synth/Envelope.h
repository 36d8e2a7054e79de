#pragma once

namespace engine {
class Fields;
}

namespace tools::synth {

// How a layer's level rises and dies away. With a release it follows the length of a note;
// without one it rings out like a drum.
struct Envelope {
    float attack = 0.001f;
    float hold = 0;
    float decay = 0;
    float sustain = 0;
    float release = 0;

    void Bind(engine::Fields& fields);

    // Neither decays nor is released: the layer lasts for the whole of a loop.
    bool IsSteady() const { return decay <= 0 && release <= 0; }
    float Length(float noteLength) const;
    float At(float time, float noteLength) const;
};

} // namespace tools::synth

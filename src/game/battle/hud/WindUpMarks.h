#pragma once

#include <array>

#include "game/Prelude.h"

namespace game {

// The five marks under the enemy's bar, which light one by one while it winds up a strike.
class WindUpMarks : public Component {
public:
    void Bind(Fields& fields) override { fields.Required("marks", marks); }

    // The first lights at once, and the last at four fifths of `time`.
    void Fill(float time);
    // Quickly, from the last to the first.
    void Drain();
    void Clear();

private:
    Routine LightUp();
    Routine PutOut();

    std::array<Ref<Node>, 5> marks;
    float lastTimeGap = 0;
};

} // namespace game

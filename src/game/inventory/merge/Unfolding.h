#pragma once

#include "game/ui/panels/SlidingPanel.h"

namespace engine {
class Mask;
}

namespace game {

// The way the merge panel comes and goes: a strip spreads sideways and then unfolds into a box, while the
// content sinks into place.
class Unfolding : public Component {
public:
    void Bind(Fields& fields) override;

    void Open();
    void Close();

    SlidingPanel panel{*this, [this](float shown) { Place(shown); }};

private:
    void Place(float shown);

    Ref<Node> box;
    Ref<Mask> window; // Fills the box, and cuts the content only while that does not fit.
    Ref<Node> content;
};

} // namespace game

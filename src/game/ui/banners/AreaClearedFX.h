#pragma once

#include <vector>

#include "game/ui/banners/TextStrip.h"

namespace game {

// The strip that crosses the map when a planet's last mission has been won.
class AreaClearedFX : public TextStrip {
public:
    static constexpr float DURATION = 1.3f;

    void Bind(Fields& fields) override;

    // The colours start over for an id beyond the last.
    void Play(int colorID);

private:
    std::vector<Color> colors;
};

} // namespace game

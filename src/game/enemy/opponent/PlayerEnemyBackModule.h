#pragma once

#include "game/Prelude.h"

namespace game {

// One back accessory of the league's robot, for one attachment outfit. The entry of the bare back has
// nothing to show.
class PlayerEnemyBackModule : public Component {
public:
    void Bind(Fields& fields) override { fields.Optional("emptyModule", emptyModule); }

    void Init() { Deactivate(); }
    void Activate() { Show(true); }
    void Deactivate() { Show(false); }

    bool IsEmpty() const { return emptyModule; }

private:
    void Show(bool shown) {
        if (!emptyModule) {
            Owner().SetActive(shown);
        }
    }

    bool emptyModule = false;
};

} // namespace game

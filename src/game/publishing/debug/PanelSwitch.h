#pragma once

#include "engine/ui/Button.h"
#include "game/core/sound/SoundPlayer.h"

namespace game {

// Makes its node's button show or hide a panel, for where there is no more to do than that.
class PanelSwitch : public Component {
public:
    void Bind(Fields& fields) override {
        fields.Required("panel", panel);
        fields.Required("show", show);
    }

private:
    void OnCreate() override {
        Owner().Require<Button>().onClick = [this] {
            SoundPlayer::inst()->PlayMenuOpenClose(show);
            panel->SetActive(show);
        };
    }

    Ref<Node> panel;
    bool show = true;
};

} // namespace game

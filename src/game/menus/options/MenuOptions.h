#pragma once

#include "game/battle/buttons/MyButton.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/publishing/exit/SettingEixtManager.h"

namespace game {

// The cog, which opens the settings.
class MenuOptions : public Component {
public:
    void Bind(Fields& fields) override { fields.Required("btnOptions", btnOptions); }

private:
    void OnStart() override {
        btnOptions->onClick = [] {
            NX::SettingEixtManager::inst->ShowOrHideSetting(true);
            SoundPlayer::inst()->PlayButtonClick();
        };
    }

    Ref<MyButton> btnOptions;
};

} // namespace game

#pragma once

#include "engine/ui/Button.h"
#include "game/publishing/GameCtrl.h"
#include "game/publishing/Platform.h"

namespace game {

// The button that leads to the publisher's other games, which only the oppo channel has.
class MoreGame : public Component {
public:
    void Bind(Fields& fields) override { fields.Required("moreGame", moreGame); }

private:
    void OnStart() override {
        Log::Error("isOppoChanel=>{}", *NX::GameCtrl::isOppoChanel);
        moreGame->Owner().SetActive(NX::GameCtrl::isOppoChanel);
    }

    void OnEnable() override {
        moreGame->onClick = [] {
            Log::Info("更多精彩");
            NX::Platform::OpenMoreGame();
        };
    }

    void OnDisable() override { moreGame->onClick = nullptr; }

    Ref<Button> moreGame;
};

} // namespace game

#pragma once

#include "game/publishing/GameTest.h"

namespace game::NX {

// Shows and hides the settings window and the exit panel. Only the game scene has one.
class SettingEixtManager : public Component {
public:
    static inline Ref<SettingEixtManager> inst;

    void Bind(Fields& fields) override {
        fields.Required("SettingGo", settingGo);
        fields.Required("ExitGo", exitGo);
    }

    void ShowOrHideSetting(bool vis) { GameTest::MySetActive(settingGo, vis); }
    void ShowOrHideExit(bool vis) { GameTest::MySetActive(exitGo, vis); }

private:
    void OnCreate() override { inst = this; }

    Ref<Node> settingGo;
    Ref<Node> exitGo;
};

} // namespace game::NX

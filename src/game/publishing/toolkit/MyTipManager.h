/*
 * Puts up a tip and starts a routine that hides it, with the routine's handle kept so that a newer
 * tip can replace the countdown.
 */
#pragma once

#include "engine/ui/Text.h"
#include "game/core/SingletonComponent.h"
#include "game/publishing/GameTest.h"

namespace game::NX {

// Shows a line of text until two seconds after the latest one.
class MyTipManager : public SingletonComponent<MyTipManager> {
public:
    void Bind(Fields& fields) override {
        fields.Optional("tipText", tipText);
        fields.Optional("tipGo", tipGo);
    }

    void ShowTip(std::string tip) {
        if (tipText) {
            tipText->SetText(std::move(tip));
        }
        GameTest::MySetActive(tipGo, true);
        // Without this, a tip shown 1.5 seconds after another would vanish after half a second,
        // when the older countdown ends.
        hiding.Stop();
        hiding = StartRoutine(HideLater());
    }

private:
    static constexpr float TIP_SECONDS = 2;

    Routine HideLater() {
        co_await Seconds(TIP_SECONDS);
        GameTest::MySetActive(tipGo, false);
    }

    Ref<Text> tipText;
    Ref<Node> tipGo;
    RoutineHandle hiding;
};

} // namespace game::NX

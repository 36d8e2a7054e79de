#pragma once

#include "game/ui/buttons/MyButton.h"

namespace game {

// The inventory's button that leads to the customization menu, with a badge while an outfit is new.
class SprayBtn : public Component {
public:
    static inline Ref<SprayBtn> inst;

    void Bind(Fields& fields) override;
    void Init();

    void CheckNotification();
    void DeactNotification() { go_notification->SetActive(false); }

private:
    Ref<MyButton> button;
    Ref<Node> go_notification;
};

} // namespace game

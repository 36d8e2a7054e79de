#include "game/ui/popups/SaveNotice.h"

#include "engine/platform/Preferences.h"
#include "engine/ui/Text.h"

namespace game {

void SaveNotice::Bind(Fields& fields) {
    fields.Required("txt", txt);
    fields.Optional("afreshTime", afreshTime);
}

void SaveNotice::OnCreate() {
    if (Preferences::TakeStartedAfresh()) {
        afreshLeft = afreshTime;
    }
}

// The band's own object stays active, so that it hears of the trouble; only its children show.
void SaveNotice::Update() {
    afreshLeft = std::max(afreshLeft - Time::UnscaledDelta(), 0.0f);
    const char* message = nullptr;
    switch (Preferences::Trouble()) {
    case SaveTrouble::NO_ROOM:
        message = NO_ROOM;
        break;
    case SaveTrouble::DISK:
        message = DISK_FAILS;
        break;
    case SaveTrouble::NONE:
        message = afreshLeft > 0 ? STARTED_AFRESH : nullptr;
        break;
    }
    if (message) {
        txt->SetText(message);
    }
    for (Node* child : Owner().Children()) {
        child->SetActive(message != nullptr);
    }
}

} // namespace game

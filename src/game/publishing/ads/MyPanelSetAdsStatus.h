#pragma once

#include "game/publishing/ads/NativeAds.h"

namespace game {

// Says which ads go with a panel: where the message block stands while it shows, whether the strip gives way,
// and whether an interstitial follows. Hiding the panel undoes what it changed.
class MyPanelSetAdsStatus : public Component {
public:
    void Bind(Fields& fields) override;

private:
    using Place = NX::NativeAds::Place;

    void OnEnable() override;
    void OnDisable() override;

    Place WantedPlace() const { return showLoadMsgLow ? Place::LOW : Place::HIGH; }
    Routine ShowPlaque();

    bool showLoadMsg = false;
    bool showLoadMsgLow = false;
    bool showPlaque = false;
    bool delayPlaque = false; // By itself, it shows the interstitial on the oppo channel only.
    std::string plaqueNameStr;
    bool closeHuTui = true;

    std::optional<Place> placeBefore;
    bool closedHuTui = false;
    RoutineHandle showPlaqueCor;
};

} // namespace game

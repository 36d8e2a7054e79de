#pragma once

#include "game/publishing/ads/NativeAds.h"

namespace game {

// Says which ads go with a panel: where the message block stands while it shows, whether the strip gives way,
// and whether an interstitial follows. Hiding the panel undoes what it changed.
class MyPanelSetAdsStatus : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    void PlaceLoadMsg();
    void RestoreLoadMsg() const;
    Routine ShowPlaque();

    bool showLoadMsg = false;
    bool showLoadMsgLow = false;
    bool showPlaque = false;
    bool delayPlaque = false; // By itself, it shows the interstitial on the oppo channel only.
    std::string plaqueNameStr;
    bool closeHuTui = true;

    bool myShowLoadMsg = false; // The block was open when the panel showed,
    bool changeToLow = false;   // and the panel moved it from the high anchor to the low one,
    bool changeToHigh = false;  // or from the low one to the high one.
    bool closedHuTui = false;
    RoutineHandle showPlaqueCor;
};

} // namespace game

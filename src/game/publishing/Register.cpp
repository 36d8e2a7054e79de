/*
 * Adds the publishing layer's component classes to ComponentRegistry through a single function. A
 * new component of this layer needs both its include and its place in one of the lists below. The
 * function lives in namespace game, so classes of the inner namespace carry the NX prefix and the
 * others go without.
 */
#include "game/publishing/Register.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/publishing/GameCtrl.h"
#include "game/publishing/ads/AdAnchors.h"
#include "game/publishing/ads/AdsController.h"
#include "game/publishing/ads/CloseHuTuiScript.h"
#include "game/publishing/ads/CloseLoadMsgStatus.h"
#include "game/publishing/ads/MoreGame.h"
#include "game/publishing/ads/MyAdAuditSwitchV.h"
#include "game/publishing/ads/MyPanelSetAdsStatus.h"
#include "game/publishing/ads/SetMyHuTui.h"
#include "game/publishing/boot/MyDontDestory.h"
#include "game/publishing/boot/SDKStarter.h"
#include "game/publishing/debug/AdDebug.h"
#include "game/publishing/debug/MultiTap5Button.h"
#include "game/publishing/debug/PanelSwitch.h"
#include "game/publishing/debug/ToolsPopUp.h"
#include "game/publishing/debug/myenable.h"
#include "game/publishing/debug/promochest.h"
#include "game/publishing/exit/ExitGamePanel.h"
#include "game/publishing/exit/SettingEixtManager.h"
#include "game/publishing/login/MyLoginScene.h"
#include "game/publishing/toolkit/MyTipManager.h"

namespace game {

void RegisterPublishingComponents() {
    ComponentRegistry::Add<NX::GameCtrl, SDKStarter, MyDontDestory, MyLoginScene>();
    ComponentRegistry::Add<NX::SettingEixtManager, ExitGamePanel, NX::MyTipManager>();
    // AdHutui, AdLoadMsgH and AdLoadMsgL have no include of their own name above.
    ComponentRegistry::Add<AdHutui, AdLoadMsgH, AdLoadMsgL, MoreGame, MyAdAuditSwitchV>();
    ComponentRegistry::Add<MyPanelSetAdsStatus, CloseLoadMsgStatus, CloseHuTuiScript, SetMyHuTui,
                           AdsController>();
    // The names in lower case, promochest and myenable, are component classes like their
    // neighbours.
    ComponentRegistry::Add<ToolsPopUp, PanelSwitch, MultiTap5Button, promochest, NX::AdDebug, myenable>();
}

} // namespace game

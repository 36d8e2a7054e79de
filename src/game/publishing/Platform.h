/*
 * Forwards its inline calls straight to the SDK's classes, keeping and checking nothing on the
 * way, so callers need not know which class does what. The game parameters are the exception: they
 * have state and a cache in the source file, and there GetGameConfigs comes first,
 * onGameParamFectched second and useful lookups last.
 */
#pragma once

#include <map>

#include "game/publishing/sdk/PayManager.h"
#include "game/publishing/sdk/ToolManager.h"
#include "game/publishing/sdk/core/CoreDevice.h"
#include "game/publishing/sdk/core/CorePages.h"

namespace game::NX {

// What the game needs of the publisher's SDK besides ads, accounts and statistics, under one name.
class Platform {
public:
    static std::string GetChannel() { return Zq::CoreDevice::GetChannel(); }
    static std::string GetPrjid() { return Zq::CoreDevice::GetPrjid(); }
    // The same value as GetPrjid, under a second name.
    static std::string GetProjectId() { return GetPrjid(); }
    static std::string GetPackageName() { return Zq::CoreDevice::GetPackageName(); }
    static std::string GetImei() { return Zq::CoreDevice::GetImei(); }
    static std::string GetAppId() { return Zq::CoreDevice::GetAppid(); }
    static std::string GetAppName() { return Zq::CoreDevice::GetAppName(); }
    static std::string GetAppkey() { return Zq::CoreDevice::GetAppkey(); }
    static std::string GetLsn() { return Zq::CoreDevice::GetLsn(); }

    static void OpenPrivacyPolicy() { Zq::CorePages::OpenPrivacyPolicy(); }
    static void OpenUserAgreementByWeb() { Zq::CorePages::OpenUserAgreementByWeb(); }
    static void OpenURL(const std::string& url) { Zq::CorePages::OpenUrl(url); }
    static void OpenMoreGame() { Zq::PayManager::OpenMoreGame(); }

    // To be asked before OpenExitGame: where it is false, the back key handler in GameCtrl turns
    // to the game's own exit panel.
    static bool IsSupportExit() { return Zq::PayManager::IsSupportExit(); }
    static void OpenExitGame() { Zq::PayManager::OpenExitGame(); }
    static void ApplicationExit() { Zq::ToolManager::ApplicationExit(); }

    static void ShowToast(const std::string& msg) { Zq::ToolManager::ShowToast(msg); }
    static void ShockPhone() { Zq::ToolManager::ShockPhone(); }
    static void ShockPhoneTime(std::int64_t milliseconds) { Zq::ToolManager::ShockPhoneTime(milliseconds); }

    // The publisher's game parameters. They read as their defaults until onGameParamFectched.
    static void GetGameConfigs(std::function<void(bool)> callback);
    // Tells that a fetch has ended, not that it succeeded, as a false result sets it too.
    static bool IsGameParamsGot();
    static void onGameParamFectched(bool result);
    static std::string GetGameParamValue(const std::string& key, const std::string& defValue);
};

} // namespace game::NX

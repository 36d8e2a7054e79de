#pragma once

#include "game/publishing/sdk/AndroidBridge.h"

namespace game::Zq {

// The part of the SDK's core service that knows the application and the device, and answers at once.
class CoreDevice {
public:
    // The application.
    static std::string GetAppName() { return AndroidBridge::CallFun<std::string>("getAppName"); }
    static std::string GetChannel() { return AndroidBridge::CallFun<std::string>("getChannel"); }
    static std::string GetPrjid() { return AndroidBridge::CallFun<std::string>("getPrjid"); }
    static std::string GetAppid() { return AndroidBridge::CallFun<std::string>("getAppid"); }
    static std::string GetAppkey() { return AndroidBridge::CallFun<std::string>("getAppkey"); }
    static std::string GetPackageName() { return AndroidBridge::CallFun<std::string>("getPkgName"); }
    static std::string GetVerName() { return AndroidBridge::CallFun<std::string>("getVerName"); }
    static std::string getBuyChannel() { return AndroidBridge::CallFun<std::string>("getBuyChannel"); }
    static std::string getBuyUserId() { return AndroidBridge::CallFun<std::string>("getBuyUserId"); }
    static std::string getAssetsFileData(const std::string& fileName) {
        return AndroidBridge::CallFun<std::string>("getAssetsFileData", {fileName});
    }
    static bool IsExistModule(const std::string& moduleName) {
        return AndroidBridge::CallFun<bool>("isExistModule", {moduleName});
    }
    static NativeMap GetLaunchOption();

    // The device.
    static std::string GetLsn() { return AndroidBridge::CallFun<std::string>("getLsn"); }
    static std::string GetUuid() { return AndroidBridge::CallFun<std::string>("getUuid"); }
    static std::string GetImsi() { return AndroidBridge::CallFun<std::string>("getImsi"); }
    static std::string GetImei() { return AndroidBridge::CallFun<std::string>("getImei"); }
    static std::string GetOaid() { return AndroidBridge::CallFun<std::string>("getOaid"); }
    static std::string GetAndroidId() { return AndroidBridge::CallFun<std::string>("getAndroidId"); }
    static std::string GetKvid() { return AndroidBridge::CallFun<std::string>("getKvid"); }
    static std::string getOpenGLVersion() { return AndroidBridge::CallFun<std::string>("getOpenGLVersion"); }
    static std::string GetLocationInfo() { return AndroidBridge::CallFun<std::string>("getLocationInfo"); }
    static std::string GetCity() { return AndroidBridge::CallFun<std::string>("getCity"); }
    static std::string GetIp() { return AndroidBridge::CallFun<std::string>("getIp"); }
    static int GetNetState() { return AndroidBridge::CallFun<int>("getNetState"); }
    static bool GetIsHarmonyOs() { return AndroidBridge::CallFun<int>("getIsHarmonyOs") == 1; }
    static bool GrantedPermission(const std::string& permission) {
        return AndroidBridge::CallFun<bool>("grantedPermission", {permission});
    }

    // The publisher's configuration.
    static std::string GetConfigValue(const std::string& key) {
        return AndroidBridge::CallFun<std::string>("getConfigValue", {key});
    }
    static std::string getConfigDorvixValue(const std::string& key) {
        return AndroidBridge::CallFun<std::string>("getConfigDorvixValue", {key});
    }
    static std::string GetCustomSwitch(const std::string& key) {
        return AndroidBridge::CallFun<std::string>("getCustomSwitch", {key});
    }
    static std::string GetRedPacketSwitch() { return GetCustomSwitch("redpacket"); }
    static bool GetAuditSwitch() { return AndroidBridge::CallFun<bool>("getAuditSwitch"); }
    // The text of the element of that name below `root` in the packaged GameConfig.xml.
    static std::string getGameConfigXmlByKey(std::string_view key);

    // What the game tells the SDK about itself.
    static void SetGameName(const std::string& gameName) {
        AndroidBridge::CallFun("setGameName", {gameName});
    }
    static void setSceneName(const std::string& name) { AndroidBridge::CallFun("setSceneName", {name}); }
    static void setNodeInfo(const std::string& nodeInfo) {
        AndroidBridge::CallFun("setNodeInfo", {nodeInfo});
    }
    static void setIsShowLog(bool flag) { AndroidBridge::CallFun("setLogFlag", {flag}); }
    static void ReportAbTestAction(const std::string& action) {
        AndroidBridge::CallFun("reportAbTestAction", {action});
    }
    static void PullLaunchAppList(const std::string& url) {
        AndroidBridge::CallFun("pullLaunchAppList", {url});
    }

    // Local notifications.
    static void NotifyNotification(int id, const std::string& body, std::int64_t fireDate, int unitInterval,
                                   const NativeMap& userinfo) {
        AndroidBridge::CallFun("notifyNotification", {id, body, fireDate, unitInterval, userinfo});
    }
    static void CancleNotification(int id) { AndroidBridge::CallFun("cancleNotification", {id}); }
};

} // namespace game::Zq

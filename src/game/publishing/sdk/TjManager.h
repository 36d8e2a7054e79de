#pragma once

#include "game/publishing/sdk/AndroidBridge.h"

namespace game::Zq {

// The SDK's statistics service.
class TjManager {
public:
    static void TJCustomEvent(const std::string& eventId) {
        AndroidBridge::CallFun("TJCustomEvent", {eventId});
    }
    static void TJCustomEvent(const std::string& eventId, const std::string& label) {
        AndroidBridge::CallFun("TJCustomEvent", {eventId, label});
    }
    static void TJCustomEvent(const std::string& eventId, const NativeMap& attributes) {
        AndroidBridge::CallFun("TJCustomEvent", {eventId, attributes});
    }
    static void TJEventValue(const std::string& eventId, const NativeMap& attributes, int duration) {
        AndroidBridge::CallFun("TJEventValue", {eventId, attributes, duration});
    }

    static void StartLevel(const std::string& level) { AndroidBridge::CallFun("startLevel", {level}); }
    static void FinishLevel(const std::string& level, const std::string& score) {
        AndroidBridge::CallFun("finishLevel", {level, score});
    }
    static void FailLevel(const std::string& level, const std::string& score) {
        AndroidBridge::CallFun("failLevel", {level, score});
    }
    static void onPageStart(const std::string& sid) { AndroidBridge::CallFun("onPageStart", {sid}); }
    static void onPageEnd(const std::string& sid) { AndroidBridge::CallFun("onPageEnd", {sid}); }

    static void TJPay(double money, double coin, int source) {
        AndroidBridge::CallFun("TJPay", {money, coin, source});
    }
    static void TJPayAndBuy(double money, const std::string& item, int number, double price, int source) {
        AndroidBridge::CallFun("TJPayAndBuy", {money, item, number, price, source});
    }
    static void TjPayCharge(const std::string& orderId, int payStatus, int isReplenish) {
        AndroidBridge::CallFun("TJPayCharge", {orderId, payStatus, isReplenish});
    }
    static void TJChargeResult(const std::string& tradeId) {
        AndroidBridge::CallFun("TJChargeResult", {tradeId});
    }
    static void TjPayOnAccount(const std::string& tradeId) { TJChargeResult(tradeId); }

    static void SetTjParameter(const std::string& json) { AndroidBridge::CallFun("setTjParameter", {json}); }
    static void SetALiYunUpData(const std::string& data) {
        AndroidBridge::CallFun("setALiYunUpData", {data});
    }
    static void SetTjLevelId(const std::string& levelId);
    static void SetTjActivityProgress(std::string_view json);
    static void SetTjArtifact(const NativeMap& attributes);
    static void SetTjExtraData(const NativeMap& attributes);
    static void SetCommonParameter(const NativeMap& attributes);
};

} // namespace game::Zq

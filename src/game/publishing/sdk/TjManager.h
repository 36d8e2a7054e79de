/*
 * Forwards the game's statistics to the platform by name, through AndroidBridge. The class is all
 * static and keeps no state, so nothing here checks that calls come in a sensible order, and no
 * answer is read back. The calls the platform does not support have empty bodies, so callers can
 * be written the same way for both kinds. Arguments are matched by position, so the order inside
 * each braced list is part of the contract with the platform.
 */
#pragma once

#include "game/publishing/sdk/AndroidBridge.h"

namespace game::Zq {

// The SDK's statistics service.
class TjManager {
public:
    // The three overloads share one bridge name, so the platform can tell them apart just by the
    // number and kind of the arguments.
    static void TJCustomEvent(const std::string& eventId) {
        AndroidBridge::CallFun("TJCustomEvent", {eventId});
    }
    static void TJCustomEvent(const std::string& eventId, const std::string& label) {
        AndroidBridge::CallFun("TJCustomEvent", {eventId, label});
    }
    static void TJCustomEvent(const std::string& eventId, const NativeMap& attributes) {
        AndroidBridge::CallFun("TJCustomEvent", {eventId, attributes});
    }
    // The duration goes last, after the attributes, and is passed on with no conversion of its
    // unit.
    static void TJEventValue(const std::string& eventId, const NativeMap& attributes, int duration) {
        AndroidBridge::CallFun("TJEventValue", {eventId, attributes, duration});
    }

    // Nothing here remembers the level that was started, so the caller has to name it again when
    // it is finished or failed.
    static void StartLevel(const std::string& level) { AndroidBridge::CallFun("startLevel", {level}); }
    static void FinishLevel(const std::string& level, const std::string& score) {
        AndroidBridge::CallFun("finishLevel", {level, score});
    }
    static void FailLevel(const std::string& level, const std::string& score) {
        AndroidBridge::CallFun("failLevel", {level, score});
    }
    // The open page is not remembered either, so onPageEnd needs the sid passed to it once more.
    static void onPageStart(const std::string& sid) { AndroidBridge::CallFun("onPageStart", {sid}); }
    static void onPageEnd(const std::string& sid) { AndroidBridge::CallFun("onPageEnd", {sid}); }

    // Money and coin are both doubles, so swapping them at a call site would compile and be
    // reported the wrong way round.
    static void TJPay(double money, double coin, int source) {
        AndroidBridge::CallFun("TJPay", {money, coin, source});
    }
    // Here the price comes after the number of items, while the money paid comes first.
    static void TJPayAndBuy(double money, const std::string& item, int number, double price, int source) {
        AndroidBridge::CallFun("TJPayAndBuy", {money, item, number, price, source});
    }
    // The bridge name is spelt with a capital J, unlike this method, and must stay that way when
    // the method is renamed.
    static void TjPayCharge(const std::string& orderId, int payStatus, int isReplenish) {
        AndroidBridge::CallFun("TJPayCharge", {orderId, payStatus, isReplenish});
    }
    static void TJChargeResult(const std::string& tradeId) {
        AndroidBridge::CallFun("TJChargeResult", {tradeId});
    }
    // A second name for TJChargeResult, so calling both for one trade reports it twice.
    static void TjPayOnAccount(const std::string& tradeId) { TJChargeResult(tradeId); }

    static void SetTjParameter(const std::string& json) { AndroidBridge::CallFun("setTjParameter", {json}); }
    static void SetALiYunUpData(const std::string& data) {
        AndroidBridge::CallFun("setALiYunUpData", {data});
    }
    static void SetTjLevelId(const std::string& levelId);

    // The platform has no bridge calls for these, so they are accepted and dropped.
    static void KvCallFunc(const std::string& /*funcName*/, const std::string& /*first*/,
                           const std::string& /*second*/, const std::string& /*third*/) {}
    // The parameter names are commented out to keep the signatures readable without warnings about
    // unused parameters.
    static void TjSendShowEvent(const std::string& /*eventId*/, const std::string& /*val*/) {}
    static void TjSendClickEvent(const std::string& /*eventId*/, const std::string& /*val*/) {}
    static void TjSendVideoShowEvent(const std::string& /*val*/) {}
    static void TjSendLevelEvent(const std::string& /*eventId*/, const std::string& /*val*/) {}
    static void TjSendAccountEvent(const std::string& /*eventId*/, const std::string& /*val*/) {}
    static void TjSendShareEvent(const std::string& /*eventId*/, const std::string& /*val*/) {}
    static void TjSendTrackingEvent(const std::string& /*eventId*/, const std::string& /*val*/) {}
    static void TjPayPurchase(const std::string& /*orderId*/, int /*payId*/, int /*price*/,
                              const std::string& /*giftId*/, const std::string& /*giftType*/,
                              const std::string& /*levelId*/, const std::string& /*tokenType*/,
                              const std::string& /*userdata*/, const std::string& /*payPush*/) {}
    static void TjPayPurchase(const std::string& /*json*/) {}
    static void LoginPost() {}
    // Hiding and showing the game does not end or start a page, so that remains the caller's task.
    static void OnHide() {}
    static void OnShow() {}

    static void SetTjActivityProgress(std::string_view json);
    static void SetTjArtifact(const NativeMap& attributes);
    static void SetTjExtraData(const NativeMap& attributes);
    static void SetCommonParameter(const NativeMap& attributes);
};

} // namespace game::Zq

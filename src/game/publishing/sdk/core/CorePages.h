#pragma once

#include "game/publishing/sdk/AndroidBridge.h"

namespace game::Zq {

// The part of the SDK's core service that shows pages of its own over the game.
class CorePages {
public:
    // Documents and support.
    static void OpenPrivacyPolicy() { AndroidBridge::CallFun("openPrivacyPolicy"); }
    static void OpenUserAgreement() { AndroidBridge::CallFun("openUserAgreement"); }
    static void OpenUserAgreementByWeb() { AndroidBridge::CallFun("openUserAgreementByWeb"); }
    static void OpenUserAgreementNoCompany() { AndroidBridge::CallFun("openUserAgreementNoCompany"); }
    static void OpenFeedback() { AndroidBridge::CallFun("openFeedback"); }
    static void OpenFeedback(const std::string& loginId) {
        AndroidBridge::CallFun("openFeedback", {loginId});
    }
    static void OpenClientCenter(const std::string& title, const std::string& loginId) {
        AndroidBridge::CallFun("openClientCenter", {title, loginId, true});
    }
    static void ShowTZDebugDialog() { AndroidBridge::CallFun("showTZDebugDialog"); }
    static void OpenDB() { AndroidBridge::CallFun("openDB"); }
    static bool OpenNotificationSettings() {
        return AndroidBridge::CallFun<bool>("openNotificationSettings");
    }

    // Addresses.
    static void OpenUrl(const std::string& url) { AndroidBridge::CallFun("openUrl", {url}); }
    static void OpenInnerUrl(const std::string& url) { AndroidBridge::CallFun("openInnerUrl", {url}); }
    static void OpenDialogWeb(const std::string& url, const std::string& title) {
        AndroidBridge::CallFun("openDialogWeb", {url, title});
    }
    static void OpenActivityWeb(const std::string& url, const std::string& title) {
        AndroidBridge::CallFun("openActivityWeb", {url, title});
    }
    static void OpenWebGLGame(const std::string& url) { AndroidBridge::CallFun("OpenWebGLGame", {url}); }
    static void OpenMarketPlus(const std::string& url, const std::string& param) {
        AndroidBridge::CallFun("openMarketPlus", {url, param});
    }
    static bool openDeepLink(const std::string& url) {
        return AndroidBridge::CallFun<int>("openDeepLink", {url}) == 1;
    }
    static bool openZfbDp() { return AndroidBridge::CallFun<int>("openZfbDp") == 1; }

    // The publisher's activities and ranking.
    static void OpenActivityPage() { AndroidBridge::CallFun("openActivityPage"); }
    static void OpenActivityNotice() { AndroidBridge::CallFun("openActivityNotice"); }
    static std::string getTasksActivities() {
        return AndroidBridge::CallFun<std::string>("getTasksActvitys");
    }
    static void OpenRank() { AndroidBridge::CallFun("openRank"); }
    static void SumbitRankData(const std::string& userId, int level, int score, int usedCoins,
                               int leftCoins) {
        AndroidBridge::CallFun("sumbitRankData", {userId, level, score, usedCoins, leftCoins});
    }
    static void GetIntegralData() { AndroidBridge::CallFun("getIntegralData"); }
    static void ReportIntegral(const std::string& json) { AndroidBridge::CallFun("reportIntegral", {json}); }
    static void OpenIntegralActivity() { AndroidBridge::CallFun("openIntegralActivity"); }
    static void openNewIntegralActivity(const std::string& actJson) {
        AndroidBridge::CallFun("openNewIntegralActivity", {actJson});
    }
    static void openNewIntegralActivityV3(const std::string& actJson) {
        AndroidBridge::CallFun("openNewIntegralActivityV3", {actJson});
    }

    // Questions and surveys.
    static void openQuestionH5(const std::string& winId) {
        AndroidBridge::CallFun("openQuestionH5", {winId});
    }
    static std::string getQuestionWinConfig() {
        return AndroidBridge::CallFun<std::string>("getQuestionWinConfig");
    }
    static int getQuestionResState() { return AndroidBridge::CallFun<int>("getQuestionResState"); }
    static void getVerForNet() { AndroidBridge::CallFun("getVerForNet"); }
    static void openSurveyH5(const std::string& winId) { AndroidBridge::CallFun("openSurveyH5", {winId}); }
    static std::string getSurveyWinConfig() {
        return AndroidBridge::CallFun<std::string>("getSurveyWinConfig");
    }
    static int getSurveyResState() { return AndroidBridge::CallFun<int>("getSurveyResState"); }
    static void getSurveyVerForNet() { AndroidBridge::CallFun("getSurveyVerForNet"); }
};

} // namespace game::Zq

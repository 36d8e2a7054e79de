/*
 * Runs the login from the tick box to the next scene. OnCreate prepares the account and reads the
 * saved agreement, OnStart shows the widgets and wires the buttons, and a login then passes from
 * LoginBtnClick to MyZQManager and back through LoginCallBack. Two flags steer the taps:
 * duigouStatus lets a login begin, and isLoggingIn holds back a second login and the document
 * links until a failure clears it.
 */
#include "game/publishing/login/MyLoginScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/platform/Network.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/publishing/GameCtrl.h"
#include "game/publishing/Platform.h"
#include "game/publishing/login/MyZQManager.h"
#include "game/publishing/statistics/MyGameTj.h"

namespace game {
namespace {

constexpr const char* AGREED_KEY = "duigou";
constexpr float TIP_SECONDS = 1.5f;

} // namespace

void MyLoginScene::Bind(Fields& fields) {
    fields.Required("nextScene", nextScene);
    fields.Required("go_bg", go_bg);
    fields.Required("go_loginBtns", go_loginBtns);
    fields.Required("go_duigouImg", go_duigouImg);
    fields.Required("go_tip", go_tip);
    fields.Required("msgTipTxt", msgTipTxt);
    fields.Required("guestButton", guestButton);
    fields.Required("wxButton", wxButton);
    fields.Required("agreeButton", agreeButton);
    fields.Required("agreementLink", agreementLink);
    fields.Required("privacyLink", privacyLink);
    fields.Required("clickSound", clickSound);
}

void MyLoginScene::OnCreate() {
    NX::GameCtrl::inst(); // It hears the back key.
    NX::MyZQManager::Init();
    NX::GameCtrl::InitShowStore();
    isFirstLogin = NX::MyZQManager::loginId().empty();
    duigouStatus = Preferences::GetInt(AGREED_KEY) == 1;
    NX::MyGameTj::LoadingShow();
    if (!isFirstLogin) {
        Scene::Load(nextScene);
    }
}

void MyLoginScene::OnStart() {
    go_tip->SetActive(false);
    go_duigouImg->SetActive(duigouStatus);
    // With a stored id the next scene has already been asked for, so the buttons and background
    // stay hidden.
    go_loginBtns->SetActive(isFirstLogin);
    go_bg->SetActive(isFirstLogin);

    Listen(*guestButton, [this] { LoginBtnClick(false); });
    Listen(*wxButton, [this] { LoginBtnClick(true); });
    Listen(*agreeButton, [this] { ClickDuiGou(); });
    Listen(*agreementLink, [this] { OpenDocument("用户协议", NX::Platform::OpenUserAgreementByWeb); });
    Listen(*privacyLink, [this] { OpenDocument("隐私政策", NX::Platform::OpenPrivacyPolicy); });
}

void MyLoginScene::Update() {
    // The flag is read anew each frame, so the button follows a change made after the scene
    // opened.
    wxButton->Owner().SetActive(NX::GameCtrl::ShowWxInfos);
}

void MyLoginScene::Listen(Button& button, Action handler) {
    button.onClick = [this, handler = std::move(handler)] {
        clickSound->Play();
        handler();
    };
}

void MyLoginScene::LoginBtnClick(bool isWx) {
    if (!duigouStatus) {
        // While a tip shows, further taps start no new one, which the first routine's timer would
        // otherwise cut short.
        if (!go_tip->IsActiveSelf()) {
            StartRoutine(ShowTip("请先勾选用户协议与隐私政策"));
        }
    } else if (!std::exchange(isLoggingIn, true)) {
        // The reply may come after this component is gone, so the handler holds a Ref and tests it
        // before use.
        NX::MyZQManager::Login(isWx, [self = Ref(this)](bool succ, const std::string& response) {
            if (self) {
                self->LoginCallBack(succ, response);
            }
        });
    }
}

void MyLoginScene::LoginCallBack(bool succ, const std::string& response) {
    if (succ) {
        // The tick is saved only here, so one set without a successful login is forgotten at the
        // next start. isLoggingIn stays true on this path, which keeps further taps from logging
        // in again while the next scene loads.
        Preferences::SetInt(AGREED_KEY, 1);
        Scene::Load(nextScene);
        return;
    }
    isLoggingIn = false;
    StartRoutine(ShowTip(Network::IsReachable() ? response : "登录失败，请检查网络"));
}

void MyLoginScene::ClickDuiGou() {
    duigouStatus = !duigouStatus;
    Log::Info("duigouStatus=>{}", duigouStatus ? "True" : "False");
    go_duigouImg->SetActive(duigouStatus);
}

void MyLoginScene::OpenDocument(std::string_view title, const Action& open) const {
    if (!isLoggingIn) {
        Log::Write(LogLevel::INFO, title);
        open();
    }
}

Routine MyLoginScene::ShowTip(std::string des) {
    msgTipTxt->SetText(std::move(des));
    go_tip->SetActive(true);
    co_await Seconds(TIP_SECONDS);
    go_tip->SetActive(false);
}

} // namespace game

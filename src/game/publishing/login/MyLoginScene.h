#pragma once

#include "game/Prelude.h"

namespace engine {
class AudioSource;
class Button;
class Text;
} // namespace engine

namespace game {

// The title screen of a first start, where the player agrees to the terms and logs in. Once an account id is
// stored it moves on without showing anything.
class MyLoginScene : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void Update() override;

    void Listen(Button& button, Action handler);
    void LoginBtnClick(bool isWx);
    void LoginCallBack(bool succ, const std::string& response);
    void ClickDuiGou();
    void OpenDocument(std::string_view title, const Action& open) const;
    Routine ShowTip(std::string des);

    std::string nextScene;
    Ref<Node> go_bg;
    Ref<Node> go_loginBtns;
    Ref<Node> go_duigouImg;
    Ref<Node> go_tip;
    Ref<Text> msgTipTxt;
    Ref<Button> guestButton;
    Ref<Button> wxButton;
    Ref<Button> agreeButton;
    Ref<Button> agreementLink;
    Ref<Button> privacyLink;
    Ref<AudioSource> clickSound;

    bool isFirstLogin = false;
    bool isLoggingIn = false;
    bool duigouStatus = false; // The agreement is ticked.
};

} // namespace game

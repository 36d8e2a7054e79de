#pragma once

#include "game/core/tween/TweenValue.h"
#include "game/ui/panels/FadeGroup.h"

namespace engine {
class Text;
}

namespace game {

// The warning toast: a line on a strip that rises and fades. A new one replaces the one in sight.
class OopsMsg : public Component {
public:
    static inline Ref<OopsMsg> inst;

    static constexpr const char* COINS_OOPS = "金币不足";
    static constexpr const char* CORES_OOPS = "星核不足";
    static constexpr const char* COINS_FULL_OOPS = "金币已达上限";
    static constexpr const char* ADS_OOPS = "广告未准备好";
    static constexpr const char* UP_CARDS_OOPS = "升级卡不足";
    // Nothing is bought with money, so nothing is cancelled or restored yet.
    static constexpr const char* PURCHASE_CANCEL_OOPS = "购买已取消";
    static constexpr const char* IAP_RESTORE_UNAVAILABLE = "恢复不可用";
    static constexpr const char* INTERNET_OOPS = "无网络连接";

    static constexpr float DEFAULT_TIME = -1;
    static constexpr float stdStartY = -520;

    void Bind(Fields& fields) override;

    // `startY` counts from the top of the screen.
    void ShowUp(const std::string& msg, float effectTime = DEFAULT_TIME, float startY = stdStartY);

private:
    void OnCreate() override;

    void Rise(float progress);

    Ref<Text> txt;
    float deltaY = -30;
    float time = 0.95f;
    Curve curve_pos;
    Curve curve_alpha;

    FadeGroup parts;
    float startPosY = stdStartY;
    TweenValue tween{1, [this](float v) { Rise(v); }};
};

} // namespace game

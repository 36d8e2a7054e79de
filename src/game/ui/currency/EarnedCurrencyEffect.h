#pragma once

#include "game/ui/currency/FlyingReward.h"

namespace engine {
class Text;
}

namespace game {

class CurrencyCounter;

// A burst of icons that fly into a counter and count it up as they land. It only shows: the caller has
// paid the save store already.
class EarnedCurrencyEffect : public Component {
public:
    // What icon `index` of `count` is worth. The last takes what the division leaves.
    static int ShareOf(int amount, int index, int count);

    void Bind(Fields& fields) override;

    // `onComplete` runs as the last icon lands, just before its share is counted. A burst under way starts
    // over, and its callback is lost.
    void Play(const Action& onComplete, int before, int amount, bool playText);

protected:
    void OnCreate() override;

private:
    virtual void PlayBurstSound() = 0;
    virtual void ShowOnCounter(int amount) = 0;

    void Land(int share, const Action& onComplete);
    void ShowLabel(int amount);
    void AnimateLabel(float progress);

    Ref<CurrencyCounter> counter;
    Ref<FlyingReward> coin;
    int coinsCount = 20;
    Ref<Text> moneyAmountText;
    std::string prefix;
    Curve moneyScaleCurve;
    Curve moneyColorCurve;

    std::vector<Ref<FlyingReward>> coins;
    int burstsPlayed = 0;
    int counted = 0;
    TweenValue tweenMoneyAmount{1.25f, [this](float v) { AnimateLabel(v); }};
};

} // namespace game

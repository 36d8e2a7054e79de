/*
 * Splits a reward over a pool of icons made once at creation, sends them to the counter, and adds
 * each share to a running total as its icon lands. The last icon also carries the caller's
 * callback. The total starts from the amount that the caller passes, not from the save store, and
 * a count of bursts tells a landing whether the callback has begun a new one.
 */
#include "game/ui/currency/EarnedCurrencyEffect.h"

#include "engine/ui/Text.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/core/sound/VibrationUnit.h"
#include "game/ui/currency/CompactAmount.h"
#include "game/ui/currency/CurrencyCounter.h"

namespace game {

int EarnedCurrencyEffect::ShareOf(int amount, int index, int count) {
    // 50 over 20 icons is 2 each, and the last gets 2 + 10 = 12, so the shares add up to the whole
    // amount.
    return amount / count + (index == count - 1 ? amount % count : 0);
}

void EarnedCurrencyEffect::Bind(Fields& fields) {
    fields.Required("counter", counter);
    fields.Required("coin", coin);
    fields.Optional("coinsCount", coinsCount);
    fields.Required("moneyAmountText", moneyAmountText);
    fields.Optional("prefix", prefix);
    fields.Required("moneyScaleCurve", moneyScaleCurve);
    fields.Required("moneyColorCurve", moneyColorCurve);
    // Both the shares and the start values in Play divide by this count.
    fields.Check(coinsCount > 0, "a burst needs at least one icon");
}

void EarnedCurrencyEffect::OnCreate() {
    // Play indexes the pool up to coinsCount, so the count must not change after this.
    coins = FlyingReward::MakePool(*coin, coinsCount);
    tweenMoneyAmount.onComplete = [this] { moneyAmountText->Owner().SetActive(false); };
    moneyAmountText->Owner().SetActive(false);
}

void EarnedCurrencyEffect::Play(const Action& onComplete, int before, int amount, bool playText) {
    ++burstsPlayed;
    counted = before;
    if (playText) {
        ShowLabel(amount);
    }
    for (int i = 0; i < coinsCount; ++i) {
        const int share = ShareOf(amount, i, coinsCount);
        // The other icons get an empty action, so the callback runs once in a burst.
        const Action then = i == coinsCount - 1 ? onComplete : Action();
        coins[i]->Play(
            static_cast<float>(i) / static_cast<float>(coinsCount),
            [this] { return counter->IconPosition(); }, [this, share, then] { Land(share, then); });
    }
    PlayBurstSound();
    VibrationUnit::Vibrate(25);
}

void EarnedCurrencyEffect::Land(int share, const Action& onComplete) {
    // Read before the callback, because a Play inside it raises burstsPlayed and resets counted.
    const int burst = burstsPlayed;
    Call(onComplete);
    // A burst that the callback has started counts from its own amount, which holds this share already.
    if (burst == burstsPlayed) {
        counted = RunningTotal(counted, share);
        ShowOnCounter(counted);
    }
    SoundPlayer::inst()->PlayCoinCollectSound(0.8f);
}

void EarnedCurrencyEffect::ShowLabel(int amount) {
    // The label spells out the whole number, where the counter shortens it.
    moneyAmountText->SetText(prefix + std::to_string(amount));
    moneyAmountText->Owner().SetActive(true);
    tweenMoneyAmount.Start();
}

void EarnedCurrencyEffect::AnimateLabel(float progress) {
    moneyAmountText->Owner().SetLocalScale(moneyScaleCurve.Evaluate(progress));
    moneyAmountText->SetAlpha(moneyColorCurve.Evaluate(progress));
}

} // namespace game

/*
 * Sends a burst of pooled medals and counts them up as they land. Play resets the running total
 * and hands each medal a share, and Land adds that share and reports the sum. Both run off
 * burstsPlayed, which tells a landing whether its burst is still the current one.
 */
#include "game/battle/currency/EarnedMedalsEffect.h"

#include "game/core/sound/SoundPlayer.h"
#include "game/core/sound/VibrationUnit.h"
#include "game/ui/currency/CompactAmount.h"

namespace game {
namespace {

constexpr int POOL_SIZE = 100;

} // namespace

void EarnedMedalsEffect::Bind(Fields& fields) {
    fields.Required("medal", medal);
    fields.Required("sfx", sfx);
}

void EarnedMedalsEffect::OnCreate() {
    inst = this;
    medals = FlyingReward::MakePool(*medal, POOL_SIZE);
}

void EarnedMedalsEffect::Play(int medalsBefore, int addMedals, const Action& onComplete, Landing where) {
    if (addMedals <= 0) {
        Call(onComplete);
        return;
    }
    // Medals left over from a longer burst would count on past the new total.
    for (const Ref<FlyingReward>& flying : medals) {
        flying->Cancel();
    }
    ++burstsPlayed;
    counted = medalsBefore;
    landing = std::move(where);
    const int count = std::min(addMedals, POOL_SIZE);
    for (int i = 0; i < count; ++i) {
        const bool isLast = i == count - 1;
        // The shares add up to addMedals: for 250 points, 99 medals carry 1 each and the last
        // carries 250 - 99 = 151.
        const int share = isLast ? addMedals - i : 1;
        const Action then = isLast ? onComplete : Action();
        medals[i]->Play(
            static_cast<float>(i) / static_cast<float>(count), [this] { return landing.target(); },
            [this, share, then] { Land(share, then); });
    }
    SoundPlayer::inst()->PlaySoundFX(sfx, 1, 1, 1);
    VibrationUnit::Vibrate(25);
}

void EarnedMedalsEffect::Land(int share, const Action& onComplete) {
    // Noted before the callback, which may call Play and so reset the total that this share
    // belongs to.
    const int burst = burstsPlayed;
    Call(onComplete);
    // Not into a burst that the callback has started.
    if (burst == burstsPlayed) {
        counted = RunningTotal(counted, share);
        landing.counted(counted);
    }
    SoundPlayer::inst()->PlayPaSound(1.5f);
}

} // namespace game

/*
 * ShowUp resets the display and brings the parts up, and the timer's arrival starts the countdown.
 * Count then shrinks the fill and changes the digit when a lower one is due; EndCount writes 0 and
 * starts a short gap, whose end calls onTimeUp. The flag held outlasts the tweens, so a pause
 * asked for early still takes hold.
 */
#include "game/battle/level_end/ReviveTimer.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/level_end/Riser.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/publishing/ads/AD.h"
#include "game/ui/buttons/MyButton.h"

namespace game {

int ReviveTimer::DigitAt(float progress, int seconds) {
    // For 5 seconds, progress 0 gives 6, clamped to 5; progress 0.5 gives 3.5, cut to 3; progress
    // 1 gives 1.
    return std::clamp(TruncateToInt((1 - progress) * static_cast<float>(seconds) + 1), 0, seconds);
}

void ReviveTimer::Bind(Fields& fields) {
    fields.Optional("reviveTime_i", reviveTime_i);
    fields.Required("timer", timer);
    fields.Required("fill", fill);
    fields.Required("timerTXT", timerTXT);
    fields.Required("pauseSign", pauseSign);
    fields.Required("timerEffectCurve", timerEffectCurve);
    fields.Required("btnAd", btnAd);
    fields.Required("btnAd_button", btnAd_button);
    fields.Required("btnCores", btnCores);
    fields.Required("btnCores_button", btnCores_button);
    fields.Required("txt_reviveCostCores", txt_reviveCostCores);
}

void ReviveTimer::OnCreate() {
    timer->onShown = [this] { StartCount(); };
    tween_countdown.SetTime(static_cast<float>(reviveTime_i));
    tween_countdown.onComplete = [this] { EndCount(); };
    tween_failTimeGap.onComplete = [this] { Call(onTimeUp); };
}

void ReviveTimer::ShowUp(int price) {
    // Goes first, because it sets withVideo, which is read below.
    SetEnabled(true);
    ShowPaused(false);
    secondsBefore = reviveTime_i;
    timerTXT->SetText(std::to_string(reviveTime_i));
    fill->SetAmount(1);
    txt_reviveCostCores->SetText(std::to_string(price));
    timer->Show();
    btnCores->Show();
    if (withVideo) {
        btnAd->Show();
    }
}

void ReviveTimer::SetEnabled(bool enabled) {
    withVideo = enabled && NX::AD::IsVideoReady(VIDEO_POSITION, nullptr, true);
    timer->SetEnabled(enabled);
    btnCores->SetEnabled(enabled);
    btnAd->SetEnabled(withVideo);
}

void ReviveTimer::HideDown() {
    // Both tweens must end here, or onTimeUp could still run for a closed offer.
    tween_countdown.Break();
    tween_failTimeGap.Break();
    SoundPlayer::inst()->TickTackStop();
    timer->Hide();
    btnAd->Hide();
    btnCores->Hide();
}

void ReviveTimer::SetTimePause(bool pause) {
    held = pause;
    for (Tween* tween : {&tween_countdown, &tween_failTimeGap}) {
        // Skipping idle tweens keeps ShowUp from starting the ticking before there is a count.
        if (!tween->IsActive()) {
            continue;
        }
        if (pause) {
            tween->Pause();
            SoundPlayer::inst()->TickTackPause();
        } else {
            tween->Resume();
            SoundPlayer::inst()->TickTackPlay();
        }
    }
}

void ReviveTimer::ShowPaused(bool pause) {
    pauseSign->SetActive(pause);
    timerTXT->Owner().SetActive(!pause);
    SetTimePause(pause);
}

void ReviveTimer::StartCount() {
    tween_countdown.Start();
    // Pauses the new count if a pause is in force; otherwise this call starts the ticking.
    SetTimePause(held);
}

void ReviveTimer::Count(float progress) {
    fill->SetAmount(1 - progress);
    if (const int digit = DigitAt(progress, reviveTime_i); digit < secondsBefore) {
        ChangeDigit(digit);
    }
}

void ReviveTimer::EndCount() {
    // DigitAt stops at 1, so the 0 is written here.
    ChangeDigit(0);
    tween_failTimeGap.Start();
}

void ReviveTimer::ChangeDigit(int digit) {
    secondsBefore = digit;
    timerTXT->SetText(std::to_string(digit));
    tween_secondChanged.Start();
}

void ReviveTimer::Pulse(float progress) {
    timerTXT->Owner().SetLocalScale({1, 1 + timerEffectCurve.Evaluate(progress), 1});
}

} // namespace game

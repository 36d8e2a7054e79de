/*
 * Turns the phase of a looping tween into an arrow angle, the angle into a board, and the board
 * into a multiple of the earned reward. ShowUp clears the boards and starts the swing; each change
 * of board goes through Select, which moves the highlight and rewrites the amount on the video
 * button. Stop breaks the swing but leaves currMultID alone, so the reward it returns matches the
 * last amount written.
 */
#include "game/battle/level_end/RewardMultiplier.h"

#include "engine/ui/Text.h"
#include "game/battle/level_end/Riser.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/core/sound/VibrationUnit.h"
#include "game/publishing/ads/AD.h"
#include "game/ui/buttons/MyButton.h"

namespace game {
namespace {

constexpr std::array BOUNDARIES{-30.1f, -20.8f, -9.5f, 9.5f, 20.8f, 30.1f};
constexpr float SWEEP_ANGLE = 37.5f;
constexpr float HIGHLIGHT_TIME = 0.1f;

} // namespace

// lower_bound finds the first boundary not less than the angle: 0 stops at 9.5, index 3, which
// pays 5 times; -30.1 itself still gives 0, and anything above 30.1 gives 6.
int RewardMultiplier::BoardAt(float angle) {
    return static_cast<int>(std::ranges::lower_bound(BOUNDARIES, angle) - BOUNDARIES.begin());
}

void RewardMultiplier::Board::Bind(Fields& fields) {
    fields.Required("node", node);
    fields.Required("highlight", highlight);
}

void RewardMultiplier::Bind(Fields& fields) {
    fields.Required("multiplierBoard", multiplierBoard);
    fields.Required("xBoards", xBoards);
    fields.Required("arrow", arrow);
    fields.Required("btnAd", btnAd);
    fields.Required("btnAd_button", btnAd_button);
    fields.Required("btnAd_amountTxt", btnAd_amountTxt);
}

void RewardMultiplier::OnCreate() {
    multiplierBoard->onHidden = [this] { Stop(); };
    for (int i = 0; i < BOARD_COUNT; ++i) {
        tweens_xBoards[i].SetTo(1);
        tweens_xBoards[i].onUpdate = [this, i](float v) { Swell(xBoards[i], v); };
    }
}

void RewardMultiplier::ShowUp(int earnedRaw) {
    SetEnabled(true);
    rawReward = earnedRaw;
    // With no board selected, the first Sweep is bound to select one, and Select then finds no
    // previous board to dim.
    currMultID = -1;
    for (const Board& board : xBoards) {
        Swell(board, 0);
        board.highlight->SetActive(false);
    }
    multiplierBoard->Show();
    if (withVideo) {
        btnAd->Show();
    }
    tween_arrowRotation.startFromPercent = Random::Value();
    tween_arrowRotation.Start();
}

void RewardMultiplier::SetEnabled(bool enabled) {
    // The video check runs only when enabling. ShowUp needs withVideo refreshed here before it
    // decides whether to show btnAd.
    withVideo = enabled && NX::AD::IsVideoReady(VIDEO_POSITION, nullptr, true);
    multiplierBoard->SetEnabled(enabled);
    btnAd->SetEnabled(withVideo);
}

void RewardMultiplier::HideDown() {
    multiplierBoard->Hide();
    btnAd->Hide();
}

int RewardMultiplier::Stop() {
    tween_arrowRotation.Break();
    return Reward();
}

void RewardMultiplier::Sweep(float phase) {
    const float angle = Lerp(SWEEP_ANGLE, -SWEEP_ANGLE, phase);
    if (const int board = BoardAt(angle); board != currMultID) {
        Select(board);
    }
    arrow->SetLocalAngles({0, 0, angle});
}

void RewardMultiplier::Select(int board) {
    if (const int previous = std::exchange(currMultID, board); previous >= 0) {
        Highlight(previous, Tween::Direction::BACKWARD);
        if (multiplierBoard->IsUp()) {
            SoundPlayer::inst()->PlayPaSound(1.4f);
            VibrationUnit::Vibrate(12);
        }
    }
    Highlight(board, Tween::Direction::FORWARD);
    btnAd_amountTxt->SetText(std::to_string(Reward()));
}

void RewardMultiplier::Highlight(int board, Tween::Direction direction) {
    xBoards[board].highlight->SetActive(direction == Tween::Direction::FORWARD);
    tweens_xBoards[board].Play(direction, HIGHLIGHT_TIME, Easing::InOutQuad);
}

void RewardMultiplier::Swell(const Board& board, float share) const {
    board.node->SetLocalScale(1 + xBoardDeltaScale * share);
}

// Until a board is selected currMultID is -1, and max falls back on board 0: 100 earned reads as
// 200.
int RewardMultiplier::Reward() const {
    return rawReward * Multipliers[std::max(currMultID, 0)];
}

} // namespace game

#pragma once

#include <array>

#include "game/core/tween/TweenLoop.h"

namespace engine {
class Text;
}

namespace game {

class MyButton;
class Riser;

// An arrow that swings over seven boards, and a video button that shows what the board under it would pay.
class RewardMultiplier : public Component {
public:
    static constexpr int BOARD_COUNT = 7;
    // NOLINTNEXTLINE(readability-identifier-naming): its established name.
    static constexpr std::array<int, BOARD_COUNT> Multipliers{2, 3, 4, 5, 4, 3, 2};
    static constexpr const char* VIDEO_POSITION = "double_qrtb";

    // The board under an arrow turned by `angle`. A boundary belongs to the board below it.
    static int BoardAt(float angle);

    void Bind(Fields& fields) override;

    MyButton& VideoButton() const { return *btnAd_button; }

    void ShowUp(int earnedRaw);
    void HideDown();
    // The dial at once, and its video button only while a video is ready; or none of it.
    void SetEnabled(bool enabled);

    // Stops the arrow and returns the reward that it points at.
    int Stop();

private:
    struct Board {
        Ref<Node> node;
        Ref<Node> highlight;

        void Bind(Fields& fields);
    };

    void OnCreate() override;

    void Sweep(float phase);
    void Select(int board);
    void Highlight(int board, Tween::Direction direction);
    void Swell(const Board& board, float share) const;
    int Reward() const;

    Ref<Riser> multiplierBoard;
    std::array<Board, BOARD_COUNT> xBoards;
    // How much the board under the needle swells.
    static constexpr float xBoardDeltaScale = 0.1f;
    Ref<Node> arrow;
    Ref<Riser> btnAd;
    Ref<MyButton> btnAd_button;
    Ref<Text> btnAd_amountTxt;

    bool withVideo = false;
    int rawReward = 0;
    int currMultID = -1;
    TweenLoop tween_arrowRotation{1.1f, 1.1f, [this](float v) { Sweep(v); }};
    std::array<TweenValue, BOARD_COUNT> tweens_xBoards;
};

} // namespace game

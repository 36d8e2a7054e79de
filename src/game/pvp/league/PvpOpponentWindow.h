#pragma once

#include "game/Prelude.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

// One row of the league's board: a rival's place, name and points as the store holds them, or the gap that
// the player's highlighted row covers.
class PvpOpponentWindow : public Component {
public:
    static constexpr Color realPlayer_altrerdBGcolor{45 / 255.f, 195 / 255.f, 1, 1};

    void Bind(Fields& fields) override;

    // Reads the row back; true when it is the player's, whose texts are left as they are.
    bool ReadDataAndPrepare();
    void ShowPlayer(const std::string& name, int place, int points);
    void RealPlayer_SetBgColor(bool alteredBgColor);
    void SetContentShown(bool shown);

    int placeholderID = 0;
    Ref<Node> rt_innerWrapper;

private:
    void Show(const std::string& name, int place, int points);

    Ref<Text> text_name;
    Ref<Text> text_place;
    Ref<Text> text_points;
    Ref<Image> img_ratingBg;
    Ref<Image> img_playerNameBg;
};

} // namespace game

#pragma once

#include "engine/render/Texture.h"
#include "game/pvp/tournament/TournamentTable.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

class IAP_offerFX;

// One place of the tournament's table on screen: its number, the name and points that stand there, and the
// prize of the place.
class TournamentPlayerWindow : public Component {
public:
    static constexpr Color playerColor{45 / 255.f, 195 / 255.f, 1, 1};

    void Bind(Fields& fields) override;
    void Init();

    void Show(const TournamentRow& row);
    // Below place 4 the row keeps the prize that the scene gave it.
    void ShowPrize(const TournamentPrize& prize, int place, const TexturePtr& picture);
    void SetName(const std::string& name);
    void StartPrizeFX();
    void StopPrizeFX();

    Node& posWrapper() const { return rt_posWrapper ? *rt_posWrapper : Owner(); }

private:
    Ref<Text> text_position;
    Ref<Text> text_playerName;
    Ref<Text> text_ppAmount;
    Ref<Text> text_prize;
    Ref<Image> img_prize;
    Ref<Image> img_playerBG;
    Ref<Image> img_prizeBG;
    Ref<Node> rt_posWrapper;
    Ref<IAP_offerFX> prizeFX;
};

} // namespace game

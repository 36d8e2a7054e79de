#pragma once

#include <array>
#include <vector>

#include "engine/math/Curve.h"
#include "game/core/tween/TweenValue.h"
#include "game/pvp/league/LeagueBoard.h"

namespace engine {
class Image;
class Mask;
class ParticleSystem;
class ScrollView;
} // namespace engine

namespace game {

class PvpOpponentWindow;

// The league's board on screen: the rows as the store holds them, and over the player's row a highlighted
// copy that slides from the old place to the new one. The simulation itself is `board`.
class PvpLeaderboard : public Component {
public:
    void Bind(Fields& fields) override;
    void Init();

    void ShowUp(bool afterClaim);
    // The board's y scale, 0 to 1; 0 also switches it off.
    void SetShown(float shown);
    // How far from its new place the player's row starts its slide: the height of the previous place, as far
    // as the rows that the board shows around it reach.
    static float SlideStart(int place, int previous, int firstRowPlace, int lastRowPlace, float step123,
                            float stepOrdinary);
    void SetOrdinaryContentPos();
    void SwitchToClaim();

    LeagueBoard board;

private:
    void LateUpdate() override;

    void SlideOverlay(int place, int previous);
    void SetMaskTop(float top);
    int OrdinaryRowOfPlayer() const;

    std::array<Ref<PvpOpponentWindow>, LeagueBoard::TOP_ROWS> pvpOpponentWindows_123;
    std::vector<Ref<PvpOpponentWindow>> pvpOpponentWindows_ordinary;
    std::array<Ref<PvpOpponentWindow>, LeagueBoard::TOP_ROWS> pvpWindows_123_realPlayer_overlay;
    Ref<PvpOpponentWindow> pvpWindow_ordinary_realPlayer_overlay;
    Ref<ScrollView> scrollRect_viewport;
    Ref<Node> rt_contentOrdinary;
    Ref<Mask> overlayMask;
    Ref<Image> img_darkenClaim;
    Curve curve_darkenClaimAlpha;
    std::array<Ref<ParticleSystem>, LeagueBoard::TOP_ROWS> pes_pos123;
    float maskPaddingTop_123 = 5;
    float maskPaddingTop_ordinary = 205;
    float maskPaddingBottom = 5;
    float gridStepY_123 = 70;
    float gridStepY_ordinary = 62;
    float contentOffsetY = 0; // Where the grid rests when the player is on row 6.

    float gridCellHeight = 62;
    float darkenAlpha = 1;
    float maskPaddingTop_curr = 5;
    Ref<PvpOpponentWindow> window_realPlayer_inGrid;
    Ref<PvpOpponentWindow> window_realPlayer_overlay;
    float realPlayerOverlay_currOffsetY = 0;
    int playerPlace = -1;

    void DarkenForClaim(float progress);

    TweenValue tween_overlaySlide{0, 0, 0.7f, [this](float v) { realPlayerOverlay_currOffsetY = v; },
                                  Easing::InOutQuad};
    TweenValue tween_claim{0.6f, [this](float v) { DarkenForClaim(v); }};
};

} // namespace game

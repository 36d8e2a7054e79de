#pragma once

#include <array>
#include <vector>

#include "engine/render/Texture.h"
#include "game/core/tween/TweenLoop.h"
#include "game/pvp/tournament/TournamentTable.h"
#include "game/ui/panels/SlidingPanel.h"

namespace engine {
class Image;
class ParticleSystem;
class Text;
} // namespace engine

namespace game {

class DecoArrowsController;
class MyButton;
class TournamentDecoFX;
class TournamentPlayerWindow;
class Tournament_MainButton;

// The medal tournament's panel on the planets screen, over the rules of `table`: fifty rows, the player's
// own row with its prize, the time left, and the claim once it is over. A player who changed place since
// the last visit sees the row slide from the old place to the new one.
class MedalTournament : public Component {
public:
    static inline Ref<MedalTournament> inst;

    // Whether the screen that shows its button is idle, so that a tournament that ends may open over it.
    // The planets screen hands it in as it starts.
    static inline PerRun<std::function<bool()>> hostIsIdle;

    void Bind(Fields& fields) override;
    void Init();

    void CheckStartFinishTournament(bool afterBattle, int earnedPPAmount);
    void OnMissionEnd(int earnedPPAmount);
    void OnPlanetsMenuOpen();
    bool NeedToShowAutomatically() const { return table.NeedToShowAutomatically(); }
    bool IsMenuActive() const { return panel.IsOnOrShowing(); }
    bool IsShown() const { return panel.IsOn(); }
    void FromButton_CheckClaim() { table.FromButton_CheckClaim(); }
    void ClaimReward();

    void ShowUp();
    void HideDown(bool forced);
    // The button's tick: the time left, or the end of the tournament. Returns whether it ended now.
    bool OneSecondTick(Text& buttonTime);

    const TournamentTable& Table() const { return table; }

private:
    void LateUpdate() override;

    void Refresh();
    void PrepareClaim();
    void PlaceRows(int previous);
    void PlayTopParticles();
    void Place(float shown);
    void SwapPosition(float progress);
    void OnHidden();
    TournamentPlayerWindow& PlayerRow() const;
    const TexturePtr& BandPicture(int place) const;

    TournamentTable table;

    Ref<Node> rt;
    Ref<Image> img_collider;
    float height_ads = -142;
    float height_noAds = -55;
    Ref<Node> rt_scrollView;
    float scrollViewHeight_ads = 648;
    float scrollViewHeight_noAds = 735;
    Ref<MyButton> btn_close;
    Ref<Text> text_timer;
    Ref<Node> trans_content;
    std::vector<Ref<TournamentPlayerWindow>> topRows;
    Ref<TournamentPlayerWindow> rowTemplate;
    std::array<TournamentPrize, 3> topPrizes;
    TexturePtr spr_prize_pos_4_5;
    TexturePtr spr_prize_pos_6_10;
    TexturePtr spr_prize_pos_11_25;
    TexturePtr spr_prize_pos_26_50;
    std::array<Ref<TournamentPlayerWindow>, 4> realPlayerWindows;
    std::array<Ref<TournamentPlayerWindow>, 4> realPlayerWindows_overlap;
    Ref<Image> img_darken;
    Ref<Node> rt_btnClaim;
    Ref<Node> rt_btnClaim_main;
    Ref<MyButton> btn_claim;
    Ref<Node> particlesPosParent;
    std::array<Ref<ParticleSystem>, 3> particlesPos;
    Ref<DecoArrowsController> decoArrowsController;
    Ref<Tournament_MainButton> mainButton;

    std::vector<Ref<TournamentPlayerWindow>> playerWindows;
    std::vector<Ref<TournamentDecoFX>> upperDecoFXs;
    Ref<TournamentPlayerWindow> currRealRlayerWindow;
    Ref<TournamentPlayerWindow> currRealRlayerWindow_overlap;
    float contentGridCellHeight = 83;
    float colliderAlpha = 1;
    float darkenAlpha = 1;
    bool usePosSwap = false;
    // Whether its pictures were asked for ahead of its first opening.
    bool madeAhead = false;
    float playerPosSwapStartY = 0;
    float playerPosSwapDeltaY = 0;

    SlidingPanel panel{*this, [this](float shown) { Place(shown); }};
    TweenValue tween_posSwap{0.7f, [this](float v) { SwapPosition(v); }, Easing::InOutQuad};
    TweenValue tween_prepareClaim{0.4f};
    TweenLoop tween_btnClaimScaling{1, 1, {}};
    TweenValue tween_timerTxtFX{0.5f};
};

} // namespace game

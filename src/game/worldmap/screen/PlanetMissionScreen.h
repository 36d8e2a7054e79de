#pragma once

#include "game/core/tween/TweenLoop.h"
#include "game/ui/panels/SlidingPanel.h"
#include "game/worldmap/missions/HardnessScale.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

class EnemyWeaken;
class MissionPointer;
class MyButton;
class TriangleMesh;

// The card of one mission, joined to its marker: enemy, level, rewards, and the buttons to play and to
// weaken.
class PlanetMissionScreen : public Component {
public:
    static inline Ref<PlanetMissionScreen> inst;

    void Bind(Fields& fields) override;
    void Init();

    // An open card changes over. False for the mission that it shows already, and while it opens or closes.
    bool PrepareAndShow(MissionPointer& pointer);
    bool HideDown();

    void OnCoreBoostedLvlToggled(const MissionPointer& pointer);

    // A weakening from the card is saved at once, and shown when its projectile lands.
    void OnEnemyWeaken();
    void OnEnemyWeaken_SetColor();
    void OnEnemyWeaken_ShakeFX();

private:
    void Place(float shown);
    void Shake(float progress);
    void OnPlayPressed();
    void OnBackPressed();
    void LeaveMission();
    void OfferWeakening();
    void SetColorAndLvlTxt();

    Ref<MyButton> btn_play;
    Ref<MyButton> btn_bck;
    Ref<Image> bg_outline;
    Ref<Image> img_bg;
    Ref<Image> enemyBgMask;
    Ref<Image> enemyBg;
    Ref<Image> enemyFrame;
    Ref<Image> enemyRender;
    Ref<Text> text_lvl;
    Ref<Text> text_enemyName;
    Ref<Text> text_rewardCoins;
    Ref<Text> text_rewardPlanetPoints;
    Ref<TriangleMesh> missionTrail;
    Ref<EnemyWeaken> enemyWeaken;
    HardnessScale::Colors coreBoostedColors;
    Color color_bg_cores;

    Ref<MissionPointer> marker;
    Color color_bg_std;
    Vec2 posStd{0};
    Vec2 posStart{0};
    SlidingPanel panel{*this, [this](float shown) { Place(shown); }};
    TweenLoop tween_btnPlayScale{0.8f, 0.8f, {}};
    TweenValue tween_shakeOnEnemyWeaken{0.6f, [this](float v) { Shake(v); }};
};

} // namespace game

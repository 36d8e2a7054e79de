#pragma once

#include "game/ui/panels/SlidingPanel.h"

namespace engine {
class Image;
class ParticleSystem;
class Text;
} // namespace engine

namespace game {

class MyButton;
class PlanetScene;

// The bar on which planet points fill towards the price of the first locked planet. Earned medals land on it,
// and it turns the ring to that planet when it is pressed or has filled.
class NextWorldHintPP : public Component {
public:
    static inline Ref<NextWorldHintPP> inst;

    // A negative amount stands for the player's total.
    static std::string GetFormattedText(int amount);

    void Bind(Fields& fields) override;
    void Init();

    // It grows from `pointsBefore` to the total; a negative number is the total itself. Without a planet it
    // only shows the amount.
    void ShowUp(PlanetScene* planet, bool togglePlanet, int pointsBefore);
    void HideDown();

    void UpdateText(int amount, bool withFX);
    void OnPlanetUnlocked(PlanetScene* next);

    bool CanShowNextLockedPlanet() const;
    Routine WaitAndToggleToLockedPlanetCRT();

    Node& rt_medal() const { return *medal; }

private:
    void SetPlanet(PlanetScene* planet);
    float ShareOf(int amount) const;
    bool IsPriceReached() const;
    void Place(float shown);
    void OnShown();
    void FillUp(float delay);
    void OnFilledUp();
    void Celebrate();
    void OnPressed();
    void TurnToPlanet();
    void PulseMedal(float progress);

    Ref<MyButton> button;
    Ref<Node> go_headerNextWorld;
    Ref<Image> fill;
    Ref<Node> go_ppAmount;
    Ref<Text> txt_price;
    Ref<Text> txt_has;
    Ref<Text> txt_has_only;
    Ref<ParticleSystem> pe_full;
    Ref<Node> medal;
    Ref<Node> go_notification;
    float posY_hidden = 0;
    float fillUpDelay = 0.8f;

    Ref<PlanetScene> planetToUnlock;
    float posY_shown = 0;
    int ppAmount_unsync = 0; // What it stands for, which trails the total while medals fly.
    bool useFillUp = false;
    bool togglePlanetAfterFillUpFX = false;
    SlidingPanel panel{*this, [this](float shown) { Place(shown); }};
    TweenValue tween_showHeader{0.3f, [this](float v) { go_headerNextWorld->SetLocalScale(v); },
                                Easing::OutBack};
    TweenValue tween_fillUp{0.454f, {}, Easing::InOutQuad};
    TweenValue tween_medalFX{0.4f, [this](float v) { PulseMedal(v); }};
};

} // namespace game

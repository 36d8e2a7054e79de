#pragma once

#include <array>
#include <optional>

#include "engine/base/Signal.h"
#include "game/core/save/SavedTypes.h"
#include "game/core/tween/TweenValue.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class LootBox;

// The three boxes on their turntable, with the effects around them and the camera's way in and out. It
// tells the screen when a box has landed, settled and opened.
class LootBoxSceneController : public Component {
public:
    static inline Ref<LootBoxSceneController> inst;

    void Bind(Fields& fields) override;

    // The boxes fall in when the camera has arrived.
    void GoCameraPosAndShow(LootBoxType type);
    void CameraExit();
    void SelectBox(LootBoxType type);
    void OpenBox();
    // The chosen box, which then falls in again.
    void HideBox();
    void HideAllBoxes();

    // For the boxes.
    void CheckShowBox(); // Lets those fall in that are missing.
    void OnBoxTouchesFloor(LootBoxType type);
    void OnBoxShown(LootBoxType type);
    void OnBoxOpened();

private:
    void OnCreate() override;

    void OnPosPrepareReached();
    void OnCameraReturnedToPreparePos();

    LootBox& Box(LootBoxType type) const;
    void Turn(float progress);

    Subscription cameraMoves;
    std::array<Ref<LootBox>, 3> lootBoxes; // In the order of LootBoxType.
    Ref<Node> rotatorTransform;
    Ref<ParticleSystem> landingFX; // Goes to each box that lands.
    Ref<ParticleSystem> starsFX;
    Ref<ParticleSystem> trailsFX;
    std::vector<Ref<ParticleSystem>> landedBoxPEs;
    std::vector<Ref<ParticleSystem>> openBoxPEs;

    std::optional<LootBoxType> nextBoxTypeToShow; // None while the boxes are to stay away.
    Ref<LootBox> currBox;
    float yawFrom = 0;
    float yawTo = 0;
    TweenValue tweenRotator{0.3f, [this](float progress) { Turn(progress); }, Easing::InOutQuad};
};

} // namespace game

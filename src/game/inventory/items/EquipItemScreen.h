#pragma once

#include "engine/audio/AudioClip.h"
#include "game/core/tween/TweenLoop.h"
#include "game/inventory/items/BlinkingCursor.h"
#include "game/player/items/NewItemUpgrader.h"
#include "game/ui/panels/SlidingPanel.h"

namespace engine {
class Image;
class ParticleSystem;
} // namespace engine

namespace game {

class EquipButtons;
class EquipItem;
class MyButton;
class SpecRows;
class UpgradeOffer;

// The popup over the inventory that shows one owned item, puts it on or takes it off, and sells its next
// level for coins and cards or for a video.
class EquipItemScreen : public NewItemUpgrader {
public:
    static inline Ref<EquipItemScreen> inst;

    void Bind(Fields& fields) override;
    void Init();

    // Both return false when they refuse. An open screen turns to another item.
    bool ShowUp(EquipItem& item);
    bool HideDown();
    // As HideDown, but one that is still opening closes as soon as it is open.
    void Dismiss();
    const FlowChecker& flowChecker() const { return panel; }
    // The item shown, once the screen is fully open.
    EquipItem* PressedItem() const { return panel.IsOn() ? shownItem.Get() : nullptr; }

    // It can grow, and the player has the price.
    static bool CheckCanUpgradeItem(const EquipItem& item);
    // Whether that holds for any item. Sets their badges, but with `checkHasAtLeastOne` only those before the
    // first for which it does.
    static bool CheckCanUpgradeItems(bool checkHasAtLeastOne);

    void SwitchPos_main();
    // Raises the item by `addLevels` at once, at the price of its current level unless `free`. The buttons
    // count what they sell one level at a time.
    void UpgradeItemLevel(EquipItem& item, int addLevels, bool free);
    // Leaves the rows of a screen that is open as they are.
    void UpgradeNewItem(EquipItem& newItem, int newLvl, int minLevel) override;

    // For the tutorial, which keeps the screen open while it points at the upgrade.
    void LockClose(bool locked) const;
    Node& UpgradeButton() const;

    Ref<UpgradeOffer> offer;

private:
    Ref<MyButton> btnClose;
    void Describe(const EquipItem& item);
    void CheckUpgradeCapability();
    void OnShown();
    void CaptureRays();

    void OnUpgradeClicked();
    void OnVideoClicked();
    void CelebrateUpgrade(const std::vector<std::string>& gains, int addLevels);
    void BounceLevel(float progress);

    Ref<Image> itemBg;
    Ref<Image> itemRender;
    Ref<Text> itemName;
    Ref<Text> rarityLvl;
    Ref<Node> itemLvl_wrapper;
    Ref<Text> itemLvl_text;
    Ref<SpecRows> specRows;
    Ref<EquipButtons> equipButtons;
    Ref<Node> rt_raysEffect; // Light that crosses from the start marker to the finish marker, and rests.
    Ref<Node> rt_raysStartPoint;
    Ref<Node> rt_raysFinishPoint;
    Ref<ParticleSystem> upgradePE;
    AudioClip itemUpgradeSnd;
    Curve curve_itemLvlScale;
    Color colorRaised;
    float stdPosY_ads = 170;
    float stdPosY_noAds = 57;

    Vec3 rays_startPos{0};
    Vec3 rays_deltaPos{0};
    Ref<EquipItem> shownItem;
    BlinkingCursor levelCursor{0.6f};
    SlidingPanel panel{*this, [this](float shown) { Owner().SetLocalScale(shown); }};
    TweenValue tween_itemLvlUpgrade{0.45f, [this](float progress) { BounceLevel(progress); }};
    TweenLoop tween_raysEffect{0.7f, TweenLoop::Rest{3}, [this](float v) {
                                   rt_raysEffect->SetPosition(rays_startPos + rays_deltaPos * v);
                               }};
};

} // namespace game

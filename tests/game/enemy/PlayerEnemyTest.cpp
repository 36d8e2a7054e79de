/*
 * Plays whole league fights against the robot opponent and checks its weapons, shots, aiming,
 * armour, shield and looks. A fight depends on a random roll, so the tests first search for a seed
 * that gives the robot they need, then seed again with it just before the real fight. From there
 * the driver advances the game while the tests poll the robot, switch its own behaviour on and
 * off, and refill the player's health to keep the fight going. The robot is reached through the
 * enemy controller and is used again from one fight to the next, so each fight has to be ended
 * before another begins.
 */
#include "engine/animation/Animator.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/battle/camera/MainCamera.h"
#include "game/enemy/opponent/PlayerEnemy.h"
#include "game/enemy/opponent/PlayerEnemyBackModule.h"
#include "game/enemy/opponent/PlayerEnemyShield.h"
#include "game/enemy/weapons/EnemyWeaponAbstract.h"
#include "game/inventory/customization/CustomizationCell.h"
#include "game/inventory/customization/CustomizationMenu.h"
#include "game/inventory/customization/PlayerCustomizer.h"
#include "game/roster/RosterFixture.h"
#include "game/ui/effects/EnergyShieldPart.h"
#include "game/ui/effects/KaboomFx.h"

namespace game {
namespace {

// The seed search and the real fight must share this value, since a seed found at one hardness
// need not give the same robot at another.
constexpr float HARDNESS = 0.7f;

PlayerEnemy& Robot() {
    return EnemyController::inst->playerEnemy();
}

// Looks in both hands and matches by node name. An empty hand is null and simply counts as no
// match.
bool Holds(const PlayerEnemy& robot, std::string_view weapon) {
    const auto is = [weapon](const EnemyWeaponAbstract* held) {
        return held && held->Owner().Name() == weapon;
    };
    return is(robot.weaponRight()) || is(robot.weaponLeft());
}

// The left hand has to be empty as well, because a fist in one hand may go with a weapon in the
// other.
bool FistOnly(const PlayerEnemy& robot) {
    return Holds(robot, "fist") && !robot.weaponLeft();
}

// League fights, each against a robot that holds one thing, from its arrival to its fall.
class PlayerEnemyTest : public RosterFixture {
protected:
    // The seed whose roll gives a robot that `wanted` accepts.
    static uint64_t SeedFor(const std::function<bool(const PlayerEnemy&)>& wanted) {
        // Prepares a robot from each seed in turn, without fighting it, and stops at the first
        // that fits. The robot is examined before Disable puts it away, and it is put away whether
        // it fits or not, so that the next round starts clean.
        for (uint64_t seed = 1; seed < 1000; ++seed) {
            Random::Seed(seed);
            EnemyController::inst->PreparePvP(HARDNESS);
            const bool found = wanted(Robot());
            EnemyController::inst->Disable();
            if (found) {
                return seed;
            }
        }
        // ADD_FAILURE marks the test as failed but lets it run on, which a function that returns a
        // value needs: the ASSERT macros return nothing and would not compile here.
        ADD_FAILURE() << "no robot of that kind in a thousand";
        return 0;
    }

    static std::string State() { return std::string(Robot().Owner().GetInChildren<Animator>()->StateName()); }

    static MeshRenderer& Mesh(std::string_view node) {
        return Robot().Owner().FindDescendant(node)->Require<MeshRenderer>();
    }

    void Arrive(uint64_t seed) {
        // Seeding comes right before the fight is started, as in SeedFor. A random draw between
        // the two would give a different robot from the one that was found.
        Random::Seed(seed);
        enemy = &tools::StartPvPFight(HARDNESS);
        driver.WaitUntil([] { return State() == "tease"; }, "the taunt");
        AwaitState(GameStateType::ACTIVE);
        EXPECT_TRUE(Robot().Owner().IsActive());
        EXPECT_EQ(Robot().Owner().LocalScale(), Vec3(1)) << "grown to its full width";
        EXPECT_EQ(enemy->getHealthPercent(), 1);
    }

    // Waits for an attack with it, and for the hit on a player who stands still.
    void SufferBlowOf(const EnemyWeaponAbstract& weapon) {
        // The robot may use its other weapon first, so the player is refilled whenever health
        // drops below half and survives until the wanted weapon attacks. The caller must have
        // allowed behaviour beforehand, or no attack would come.
        driver.WaitUntil(
            [&weapon] {
                if (PlayerController::inst->getHealthPercent() < 0.5f) {
                    PlayerController::inst->CalculateHealthArmorParams();
                }
                return Robot().IsAttacking() && Robot().attackWeapon() == &weapon;
            },
            "an attack with it", 120);
        // Refilled once more as the blow begins, so that the loss checked below comes from this
        // attack and not from an earlier one.
        PlayerController::inst->CalculateHealthArmorParams();
        driver.WaitUntil([] { return !Robot().IsAttacking(); }, "its end", 10);
        EXPECT_LT(PlayerController::inst->getHealthPercent(), 1);
        // Its own turns are stopped here and the pause lets things settle, so that the next step
        // starts from a robot at rest.
        enemy->SetAllowBehaviour(false);
        driver.Wait(2);
    }

    // A hit breaks a blow that is still being aimed, but never a burst.
    void HitWhileAiming(const EnemyWeaponAbstract& weapon) {
        enemy->SetAllowBehaviour(true);
        driver.WaitUntil(
            [&weapon] {
                PlayerController::inst->CalculateHealthArmorParams();
                return Robot().IsAiming() && Robot().attackWeapon() == &weapon;
            },
            "an aim with it", 120);
        // Behaviour goes off before the hit. Otherwise a new attack could start and be taken for
        // one that had survived it.
        enemy->SetAllowBehaviour(false);
        // The damage is tiny because the robot has to live through this step and the ones after
        // it.
        EnemyController::inst->DealDamage(0.01f, false, -1);
        EXPECT_EQ(Robot().IsAttacking(), weapon.weaponType() == PlayerEnemyWeaponType::FIRE_AUTO);
        driver.WaitUntil([] { return !Robot().IsAttacking(); }, "its end", 10);
        driver.Wait(2);
    }

    void DodgeAHit() {
        // An ASSERT leaves only this helper, so the steps that follow in the calling test still
        // run after a failure.
        ASSERT_TRUE(Robot().TryDodge());
        EXPECT_EQ(LossFrom(0.05f, false), 0) << "a dodge begins out of reach";
        driver.Wait(0.3f);
        // Still dodging, yet the same hit now counts: only the opening of the dodge protects the
        // robot, not the whole movement.
        EXPECT_TRUE(Robot().IsDodging());
        EXPECT_GT(LossFrom(0.05f, false), 0);
        driver.Wait(1);
    }

    void LosePlates() {
        // The upper suit has three plates, the lower two.
        const std::vector<std::vector<size_t>> worn{{0}, {2, 3}, {5}};
        EXPECT_THAT(worn.at(Robot().armour()), testing::Contains(Robot().WornPlates().size()));
        for (const Ref<EnemyModule>& plate : Robot().WornPlates()) {
            EXPECT_TRUE(plate->Owner().IsActive());
            TearOff(*plate);
            EXPECT_TRUE(plate->IsTossed()) << plate->Describe();
        }
    }

    void FallWithItsShieldRaised() {
        // The shield has to be up before the fatal hit, as the fall is what makes it shatter.
        Robot().StartBlocking();
        ASSERT_TRUE(Robot().shield());
        EXPECT_TRUE(Robot().shield()->IsShown());
        EnemyController::inst->DealDamage(100, false, -1);
        EXPECT_EQ(GameManager::inst->GetGameState(), GameStateType::LEVEL_COMPLETE);
        EXPECT_TRUE(Robot().shield()->IsShattering());
        driver.Wait(3.5f);
        // Inactive nodes are included, since shards that have been put away could otherwise be
        // skipped and the loop would pass without checking them.
        for (EnergyShieldPart* shard :
             Robot().shield()->Owner().GetAllInChildren<EnergyShieldPart>(Search::INCLUDE_INACTIVE)) {
            EXPECT_FALSE(shard->Owner().Require<MeshRenderer>().IsEnabled()) << "the shards are put away";
            EXPECT_TRUE(shard->Owner().Require<RigidBody>().IsKinematic());
        }
        EXPECT_EQ(State(), "knockOut");
        Play("until 放弃\n wait 0.5\n tap 放弃");
        AwaitState(GameStateType::PREPARE);
        driver.Wait(1.5f);
        EXPECT_FALSE(Robot().Owner().IsActive());
        // A weapon may hide the hand that holds it. The same robot serves the next fight, so a
        // mesh left hidden here would be missing from that one.
        for (const char* own : {"handR", "handL", "forearmR", "forearmL"}) {
            EXPECT_TRUE(Mesh(own).IsEnabled()) << own << " is given back";
        }
    }
};

TEST_F(PlayerEnemyTest, EachLoadoutFightsFromItsArrivalToItsFall) {
    driver.Boot();
    for (const char* weapon :
         {"fist", "axe", "sword", "gauntlet", "bigSword", "rocketLauncher", "plasmaGun", "minigun"}) {
        SCOPED_TRACE(weapon);
        // Compared as a string_view, because comparing two char pointers would compare addresses
        // and not the text.
        const bool alone = std::string_view(weapon) == "fist";
        const uint64_t seed = SeedFor([&](const PlayerEnemy& robot) {
            // Robots with a weapon must also wear armour, so that LosePlates has something to tear
            // off. The bare-fisted one is taken with whatever it wears.
            return alone ? FistOnly(robot) : Holds(robot, weapon) && robot.armour() > 0;
        });
        Arrive(seed);
        ASSERT_NE(Robot().weaponRight(), nullptr);
        // Only the right hand is sure to be filled, as asserted above. When the name does not
        // match there, the seed guarantees that the weapon is in the left.
        const bool inRight = Robot().weaponRight()->Owner().Name() == weapon;
        const EnemyWeaponAbstract* const heldWeapon = inRight ? Robot().weaponRight() : Robot().weaponLeft();
        ASSERT_NE(heldWeapon, nullptr);
        const EnemyWeaponAbstract& held = *heldWeapon;
        EXPECT_TRUE(held.Owner().IsActive());
        if (held.hidingHand()) {
            EXPECT_FALSE(Mesh(inRight ? "handR" : "handL").IsEnabled());
        }
        if (held.weaponType() == PlayerEnemyWeaponType::BIG_SWORD) {
            EXPECT_FALSE(Robot().weaponLeft()) << "held in both hands";
        }
        // The order matters from here on. The blow and the aim need a robot that acts, the dodge
        // and the plates need one that keeps still, and the fall comes last because it ends the
        // fight.
        enemy->SetAllowBehaviour(true);
        SufferBlowOf(held);
        HitWhileAiming(held);
        DodgeAHit();
        LosePlates();
        FallWithItsShieldRaised();
    }
}

// The robot stands where every enemy stands, as far off as the player's own shots aim. Each of its shots
// flies at the player's eye: the bullets and the rocket end their flight there, the rocket bursting just
// in front of the eye where the player sees it, and the cannon's shot, which goes a fixed way, bursts
// just short of it.
TEST_F(PlayerEnemyTest, EveryShotFliesAtThePlayersEye) {
    driver.Boot();
    struct Shot {
        const char* weapon;
        const char* shot;
        float nearest; // To the eye.
        bool endsByTheEye;
        float burstScale; // Of the holder of its burst, when it has one.
        bool explodes;
    };
    const std::vector<Shot> shots{{"rocketLauncher", "rocket", 2.5f, true, 0, true},
                                  {"plasmaGun", "ball", 3, true, 5, false},
                                  {"minigun", "bullet", 1.5f, true, 0, false}};
    for (const Shot& each : shots) {
        const char* const weapon = each.weapon;
        const char* const shot = each.shot;
        SCOPED_TRACE(weapon);
        Arrive(SeedFor([weapon](const PlayerEnemy& robot) { return Holds(robot, weapon); }));
        ASSERT_NE(Robot().weaponRight(), nullptr);
        const bool inRight = Robot().weaponRight()->Owner().Name() == weapon;
        const EnemyWeaponAbstract* const heldWeapon = inRight ? Robot().weaponRight() : Robot().weaponLeft();
        ASSERT_NE(heldWeapon, nullptr);
        const EnemyWeaponAbstract& held = *heldWeapon;
        // A flying shot leaves the robot for the weapon pool, so it is known by its node from the start.
        std::vector<const Node*> flying;
        // Collected before anything is fired, with inactive nodes included, since a shot waiting
        // in its weapon need not be active yet.
        held.Owner().Visit(Search::INCLUDE_INACTIVE, [&](Node& node) {
            if (node.Name() == shot) {
                flying.push_back(&node);
            }
        });
        ASSERT_FALSE(flying.empty());
        const Vec3 eye = MainCamera::inst->transform().Position();
        const Vec3 start = held.Owner().Position();
        // Starts at the full distance and can only shrink, while the farthest starts at zero and
        // can only grow. A shot that was not fired would therefore fail the check on reaching the
        // eye.
        float nearest = glm::distance(start, eye);
        float farthest = 0;
        const auto follow = [&] {
            for (const Node* node : flying) {
                nearest = std::min(nearest, glm::distance(node->Position(), eye));
                farthest = std::max(farthest, glm::distance(node->Position(), start));
            }
        };
        const Vec3 nowhere{0, -100, 0};
        // Parks the explosion effect at a spot no fight uses. If it is still there afterwards,
        // nothing exploded. It is parked again for each weapon because the rocket moves it.
        KaboomFx::inst->Owner().SetPosition(nowhere);
        enemy->SetAllowBehaviour(true);
        driver.WaitUntil(
            [&] {
                PlayerController::inst->CalculateHealthArmorParams();
                // The shots are followed during both waits, so that the path is sampled from the
                // moment the attack begins until it is over.
                follow();
                return Robot().IsAttacking() && Robot().attackWeapon() == &held;
            },
            "a shot", 120);
        driver.WaitUntil(
            [&] {
                follow();
                return !Robot().IsAttacking();
            },
            "its landing", 10);
        EXPECT_GT(glm::distance(start, eye), 6) << "fired from where the robot stands";
        EXPECT_LT(nearest, each.nearest) << "reaches the eye";
        // A shot may pass the eye by at most 1.5 to count as ending there. Distance is measured
        // from the weapon's place before the attack.
        EXPECT_EQ(farthest < glm::distance(start, eye) + 1.5f, each.endsByTheEye)
            << "and ends there or flies on";
        const Vec3 blast = KaboomFx::inst->Owner().Position();
        if (each.explodes) {
            // In the picture, and past the near plane by more than its own size.
            const Camera& lens = MainCamera::inst->cameraMain();
            // The z of a screen point is its depth in front of the camera, so the two bounds keep
            // the burst neither on top of the lens nor far away.
            const Vec3 onScreen = lens.WorldToScreen(blast);
            EXPECT_GT(onScreen.z, 0.6f) << "bursts in front of the eye";
            EXPECT_LT(onScreen.z, 2.5f) << "close by";
            EXPECT_TRUE(onScreen.x > 0 && onScreen.x < Screen::Size().x && onScreen.y > 0 &&
                        onScreen.y < Screen::Size().y)
                << "within the view: " << onScreen.x << ", " << onScreen.y;
        } else {
            EXPECT_EQ(blast, nowhere);
        }
        if (each.burstScale > 0) {
            EXPECT_EQ(held.Owner().FindDescendant("hitHolder")->LocalScale(), Vec3(each.burstScale));
        }
        // Finishes the robot and leaves the end screen, so that the next weapon's fight can be
        // started from the menu.
        EnemyController::inst->DealDamage(100, false, -1);
        driver.Wait(3.5f);
        Play("until 放弃\n wait 0.5\n tap 放弃");
        AwaitState(GameStateType::PREPARE);
    }
}

// With the player standing still, an aim is released only once its time is up, at the end of one of its
// movements: as the aim bone comes to a stop, not after it has rested through a pause.
TEST_F(PlayerEnemyTest, AnAimWhoseTimeIsUpIsReleasedAsItsMovementEnds) {
    driver.Boot();
    Arrive(1);
    enemy->SetAllowBehaviour(false); // Its own turns keep out of the way.
    const Node& bone = *Robot().Owner().FindDescendant("body");
    int releasedInMotion = 0;
    for (int attack = 0; attack < 6; ++attack) {
        driver.WaitUntil(
            [] {
                PlayerController::inst->CalculateHealthArmorParams();
                // This condition also acts: once a weapon is ready the call starts the attack, and
                // the wait ends on that same check.
                return Robot().TryPrepareAttack();
            },
            "a ready weapon", 10);
        // Holds the last two poses of the aim bone, the older one first. Both start as the present
        // pose, so an aim that ends at once counts as having been at rest.
        std::array<Vec3, 2> before{bone.LocalAngles(), bone.LocalAngles()};
        driver.WaitUntil(
            [&] {
                // Checked before the pose is recorded, so the pair keeps the last two samples
                // taken while the robot was still aiming, without the first pose of the blow.
                if (!Robot().IsAiming()) {
                    return true;
                }
                before = {before[1], bone.LocalAngles()};
                return false;
            },
            "the release", 10);
        // Two different poses mean that the bone was still turning just before the release. After
        // a pause they would be equal.
        releasedInMotion += before[0] != before[1] ? 1 : 0;
        driver.WaitUntil([] { return !Robot().IsAttacking(); }, "its blow", 10);
    }
    // One such release in six attacks is enough, because an aim may also end for other reasons.
    EXPECT_GT(releasedInMotion, 0);
}

// Colours and faces are worn by their place in the wardrobe, and accessories by their place on the robot.
TEST_F(PlayerEnemyTest, ItsLooksAreTheCatalogues) {
    driver.Boot();
    using enum CustomizationType;
    for (const CustomizationType kind : {ATTACH, FACE, COLOR}) {
        const CustomizationMenu::Cells& cells = CustomizationMenu::inst->GetCellsOfType(kind);
        for (size_t i = 0; i < cells.size(); ++i) {
            // The robot wears an outfit by its index, so each cell's ID has to equal its position
            // in the list. A gap or a swap would dress it in something else.
            EXPECT_EQ(cells[i]->outfitID(), static_cast<int>(i)) << EnumName(kind);
        }
        EXPECT_EQ(PlayerCustomizer::inst->CountOf(kind), static_cast<int>(cells.size())) << EnumName(kind);
        EXPECT_TRUE(CustomizationMenu::inst->GetSubscriptionCell(kind).IsSubscription());
    }
    std::set<int> accessories;
    bool vipSeen = false;
    // Only prepares the robots, with no fight, which makes it cheap to look at 299 of them and see
    // both the rare looks and the spread of accessories.
    for (uint64_t seed = 1; seed < 300; ++seed) {
        Random::Seed(seed);
        EnemyController::inst->PreparePvP(1);
        const PlayerEnemy& robot = Robot();
        const int attachID = robot.backAccessory()->Owner().SiblingIndex();
        const bool vipLook = robot.vip();
        vipSeen = vipSeen || vipLook;
        accessories.insert(attachID);
        // The empty accessory is a valid choice with nothing to show, so only the others have to
        // be switched on.
        EXPECT_TRUE(robot.backAccessory()->IsEmpty() || robot.backAccessory()->Owner().IsActiveSelf());
        EXPECT_EQ(robot.hasBodyParts(), robot.armour() > 0);
        EnemyController::inst->Disable();
    }
    EXPECT_TRUE(vipSeen);
    EXPECT_GT(accessories.size(), 3u) << "several accessories turn up";
}

} // namespace
} // namespace game

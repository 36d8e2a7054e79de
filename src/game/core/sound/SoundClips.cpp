/*
 * Fills a SoundClips from data, one named field for each member. SoundPlayer asks for the whole
 * set under its own field "clips", and its cues then pick the members by name. Each field is named
 * exactly as its member is, so a sound can be followed from the data to the cue that plays it.
 */
#include "game/core/sound/SoundClips.h"

#include "engine/data/Fields.h"

namespace game {

void SoundClips::Bind(engine::Fields& fields) {
    fields.Required("btnClick", btnClick);
    fields.Required("wzhooh", wzhooh);
    fields.Required("coinsMany", coinsMany);
    fields.Required("registerCash", registerCash);
    fields.Required("corium", corium);
    fields.Required("paSound", paSound);
    fields.Required("bang", bang);
    // This clip serves PlayProjctile, while projectileShoot further down is one half of
    // PlaySmallBotRobotShoot, so the two fields are not interchangeable.
    fields.Required("projectile", projectile);
    fields.Required("blocked", blocked);
    fields.Required("blockedPerfect", blockedPerfect);
    fields.Required("energyShieldBlocked", energyShieldBlocked);
    fields.Required("energyShieldBroken", energyShieldBroken);
    fields.Required("birds", birds);
    fields.Required("cannonShot", cannonShot);
    fields.Required("enemyLanding", enemyLanding);
    fields.Required("hudLoad", hudLoad);
    fields.Required("gong", gong);
    // Both metal sounds come from this one clip, with volume and pitch telling a hit from a break.
    // Stone and plastic have a clip for each.
    fields.Required("moduleHit", moduleHit);
    fields.Required("boneBreakSound", boneBreakSound);
    fields.Required("stoneHit", stoneHit);
    fields.Required("stoneBreak", stoneBreak);
    fields.Required("plasticHit", plasticHit);
    fields.Required("plasticBreak", plasticBreak);
    fields.Required("upgrade", upgrade);
    fields.Required("repair", repair);
    fields.Required("fists", fists);
    fields.Required("windStroke", windStroke);
    fields.Required("winSound", winSound);
    fields.Required("defeatSound", defeatSound);
    fields.Required("rocketLaunch", rocketLaunch);
    fields.Required("swingSound", swingSound);
    fields.Required("bladeWaveSound", bladeWaveSound);
    fields.Required("reviveSound", reviveSound);
    fields.Required("menuOpenSound", menuOpenSound);
    fields.Required("menuCloseSound", menuCloseSound);
    fields.Required("gunReloadSound", gunReloadSound);
    fields.Required("teleportSound", teleportSound);
    fields.Required("enemyRobotDmg", enemyRobotDmg);
    fields.Required("pistolShoot", pistolShoot);
    fields.Required("laserShoot", laserShoot);
    fields.Required("projectileShoot", projectileShoot);
    fields.Required("smallEnemyDestroyClip", smallEnemyDestroyClip);
    fields.Required("joyfulNuke", joyfulNuke);
    fields.Required("smallEnemyFireIndication", smallEnemyFireIndication);
    fields.Required("specialLvlSpawn", specialLvlSpawn);

    fields.Required("coinCollectSounds", coinCollectSounds);
    fields.Required("smallEnemyDmgClips", smallEnemyDmgClips);
    // The order in the data matters here: PlayGlassBreak takes its id as an index, so id 1 is the
    // second clip.
    fields.Required("glassBreakClips", glassBreakClips);
}

} // namespace game

/*
 * Spawns, clears and kills the waves of monsters. A wave comes from the start event and again from
 * ResetLevel, which first removes the monsters listed so far. The list is never emptied, so its
 * users have to skip the entries whose monster is gone.
 */
#include "games/arena/ZuduvIriru/LevelManager.h"

#include "engine/anim/Animator.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "games/arena/ZuduvIriru/GUIController.h"
#include "games/arena/ZuduvIriru/Monster.h"

namespace kb::ZuduvIriru {

void LevelManager::OnEnable() {
    Listen(GUIController::onStartPressed, [this](int) { SpawnWave(); });
}

void LevelManager::OnStart() {
    spawnPoints = scene().FindAll<SpawnPoints>();
}

void LevelManager::ResetLevel() {
    // Gone from sight at once, and not only at the end of the frame, in which the new wave is drawn.
    for (const Ref<Object>& ghost : ghosts) {
        if (!ghost) continue;
        ghost->SetActive(false);
        ghost->Destroy();
    }
    SpawnWave();
}

void LevelManager::SpawnWave() {
    // Until OnStart has found the points, or in a scene without any, no wave is raised.
    if (spawnPoints.empty()) return;
    for (int i = 0; i < GhostCount; ++i) {
        const Vec3 point = random::Pick(spawnPoints)->transform().Position();
        // Shifts x and z by up to 3 each and ignores y: a point at x = 10 with a nudge of -0.5
        // gives 8.5.
        const Vec3 nudge = random::Game().InsideUnitSphere();
        const float x = point.x + kSpread * nudge.x;
        const float z = point.z + kSpread * nudge.z;

        Object& ghost = scene().Instantiate(GhostPref, {x, kSpawnHeight, z});
        Object& puff = scene().Instantiate(ressTurs);
        const Vec3 offset = puff.Position();
        // A puff whose template sits at -0.5, as in RisingEarthTemplate, ends at height -0.5 +
        // 0.615 = 0.115.
        puff.SetPosition({x + offset.x, offset.y + kSpawnHeight, z + offset.z});

        if (!animControllers.empty()) ghost.GetInChildren<Animator>()->SetController(random::Pick(animControllers));
        ghost.SetActive(true);
        Monster& monster = *ghost.Get<Monster>();
        monster.state = MonsterState::onMove;
        monster.borders = borders;
        ghosts.push_back(ghost);
    }
}

void LevelManager::KillAll() {
    for (const Ref<Object>& ghost : ghosts) {
        if (!ghost) continue;
        Monster& monster = *ghost->Get<Monster>();
        if (const Ref<SphereCollider> sphere = ghost->Get<SphereCollider>()) sphere->SetEnabled(false);
        monster.ZombieDeadTime = true;
        monster.Kill();
    }
}

}  // namespace kb::ZuduvIriru

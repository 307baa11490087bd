#pragma once

#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Screen.h"
#include "games/buttons/ZuvurAruroz/Bullet.h"
#include "games/buttons/ZuvurAruroz/GameManager.h"
#include "games/buttons/ZuvurAruroz/PlayerController.h"
#include "games/buttons/ZuvurAruroz/PlayerMovementController.h"
#include "games/buttons/ZuvurAruroz/PlayerPhysicsController.h"
#include "games/buttons/ZuvurAruroz/PlayerUpgradeManager.h"
#include "games/buttons/ZuvurAruroz/SpawnPosition.h"
#include "games/buttons/ZuvurAruroz/TeleportPoints.h"
#include "games/buttons/ZuvurAruroz/UpgradeController.h"
#include "tests/support/GameTest.h"

namespace kb::ZuvurAruroz {

// A match of Orbit Scuffle, once its ships stand at their spawn points.
class Scuffle : public GameTest {
protected:
    // Without pickups, unless `withPickups`: they would fire at random into the test.
    void Start(int players, bool withPickups = false) {
        Launch(2, players);
        if (!withPickups) Spawner().SetEnabled(false);
        RunUntilPlay();
        RunFor(0.6f);
    }

    static GameManager& Manager() { return *GameManager::Instance(); }
    static UpgradeController& Spawner() { return *scenes::Active().Find<UpgradeController>(); }
    static PlayerController& Ship(int seat) { return *Manager().Players.at(seat); }
    static PlayerMovementController& Drive(int seat) { return *Ship(seat).pMovement; }
    static PlayerPhysicsController& Physics(int seat) { return *Ship(seat).pPhysics; }
    static PlayerUpgradeManager& Guns(int seat) { return *Ship(seat).pUpgrade; }
    static Vec3 At(int seat) { return Ship(seat).transform().Position(); }
    static float TurnRate(int seat) { return Drive(seat).body->AngularVelocity().y; }
    static bool IsLost(int seat, int icon) { return Ship(seat).healthGos.icons.at(icon)->GetBool("CanDus"); }
    static std::vector<Ref<Bullet>> Bullets() { return scenes::Active().FindAll<Bullet>(); }

    // A press or a release of the seat's quarter, as the input controller raises it.
    static void Quarter(int seat, bool pressed) { InputController::MoveEventOf(seat).Raise(pressed); }

    // A shot of `owner` that flies straight into the ship of `target` from just beside it.
    static Bullet& FireAt(int owner, int target) {
        const Vec3 at = At(target) + Vec3{-2.5f, 0, 0};
        Object& shot = scenes::Active().Instantiate(Guns(owner).BulletPref, at);
        Bullet& bullet = *shot.Get<Bullet>();
        bullet.Owner = Ship(owner).transform();
        shot.Get<RigidBody>()->SetVelocity({20, 0, 0});
        return bullet;
    }

    // Loses a life the way a shot makes it lose one, and waits until the ship stands again.
    void Hit(int seat) { Physics(seat).GetHit(); }
    bool RunUntilBack(int seat) {
        return RunUntil([seat] { return Ship(seat).IsStatusEqualsTo(PlayerStatus::Start); }, 2);
    }
};

}  // namespace kb::ZuvurAruroz

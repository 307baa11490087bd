/*
 * Gives the tank tests a running match and short ways to reach a seat's controllers, shells and
 * icons. Start has to come first, because the accessors go through the manager instance and the
 * active scene. Hits can be dealt directly with Hit, or by a real shell through Fire and FireAt.
 */
#pragma once

#include "engine/physics/RigidBody.h"
#include "games/buttons/TankPixel/Bullet.h"
#include "games/buttons/TankPixel/GameManager.h"
#include "games/buttons/TankPixel/LevelGenerator.h"
#include "games/buttons/TankPixel/PlayerController.h"
#include "games/buttons/TankPixel/PlayerMovementController.h"
#include "games/buttons/TankPixel/PlayerPhysicsController.h"
#include "games/buttons/TankPixel/Yard.h"
#include "tests/support/GameTest.h"

namespace kb::TankPixel {

// A match of Ricochet Tanks, past the tanks' first appearance.
class Ricochet : public GameTest {
protected:
    void Start(int players) {
        Launch(3, players);
        RunUntilPlay();
        // The match can be in Play before the tanks are, so this waits for seat 0 too. A failed
        // ASSERT leaves only Start, and the calling test carries on.
        ASSERT_TRUE(RunUntil([] { return Tank(0).IsStatusEqualsTo(PlayerStatus::Play); }, 2));
    }

    static GameManager& Manager() { return *GameManager::Instance(); }
    static PlayerController& Tank(int seat) { return *Manager().Players.at(seat); }
    static PlayerMovementController& Drive(int seat) { return *Tank(seat).pMovement; }
    static std::vector<Ref<Bullet>> Bullets() { return scenes::Active().FindAll<Bullet>(); }
    static float Heading(int seat) { return Tank(seat).transform().Euler().y; }
    static bool IsLost(int seat, int icon) { return Tank(seat).healthGos.icons.at(icon)->GetBool("CanDus"); }
    static float TurnRate(int seat) { return Drive(seat).body->AngularVelocity().y; }
    static void Hit(int seat) { Tank(seat).pPhysics->GetHit(false); }

    // Sends a shell of `owner` from `from` along `velocity`.
    static Bullet& Fire(int owner, Vec3 from, Vec3 velocity) {
        Object& shell = scenes::Active().Instantiate(Drive(owner).bulletPref, from);
        Bullet& bullet = *shell.Get<Bullet>();
        // Set before the shell gets its speed, because a hit on the owner's own tank is treated
        // differently.
        bullet.owner = Tank(owner);
        shell.Get<RigidBody>()->SetVelocity(velocity);
        return bullet;
    }

    // A shell of `owner` that flies straight into the tank of `target`.
    static Bullet& FireAt(int owner, int target) {
        const Vec3 at = Tank(target).transform().Position();
        // From 2.2 units behind in z at speed 12, the shell needs at most about 0.18 s to arrive.
        const Vec3 from = at + Vec3{0, 1.1f, -2.2f};
        return Fire(owner, from, {0, 0, 12});
    }
};

}  // namespace kb::TankPixel

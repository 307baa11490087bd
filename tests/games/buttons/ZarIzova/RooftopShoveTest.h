#pragma once

#include "engine/anim/Animator.h"
#include "engine/physics/RigidBody.h"
#include "games/buttons/ZarIzova/GameManager.h"
#include "games/buttons/ZarIzova/LevelGenerator.h"
#include "games/buttons/ZarIzova/PlayerController.h"
#include "games/buttons/ZarIzova/PlayerMovementController.h"
#include "games/buttons/ZarIzova/PlayerPhysicsController.h"
#include "games/buttons/ZarIzova/Roof.h"
#include "tests/support/GameTest.h"

namespace kb::ZarIzova {

// A match of Rooftop Shove, in which the test drives the cars with their buttons.
class RooftopShove : public GameTest {
protected:
    // Once every car has come in and can drive.
    void Start(int players) {
        Launch(4, players);
        RunUntilPlay();
        ASSERT_TRUE(RunUntil([] { return Driver(0).IsStatusEqualsTo(PlayerStatus::Play); }, 1));
    }

    static GameManager& Manager() { return *GameManager::Instance(); }
    static PlayerController& Driver(int seat) { return *Manager().Players.at(seat); }
    static PlayerPhysicsController& Car(int seat) { return *Driver(seat).pPhysics; }

    // Puts the car a little way in from the bottom edge, facing out, and holds its button.
    void DriveOff(int seat) {
        Driver(seat).transform().SetPosition({0, 0, -kRoofHalfDepth + 1.6f});
        Driver(seat).transform().SetEuler({0, 180, 0});
        fingers().Hold(seat);
    }

    static bool IsLost(int seat, int life) { return Driver(seat).healthGos.icons.at(life)->GetBool("CanDus"); }
};

}  // namespace kb::ZarIzova

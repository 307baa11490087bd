#pragma once

#include "games/arena/RuzivIvezad/Bus.h"
#include "games/arena/RuzivIvezad/Car.h"
#include "games/arena/RuzivIvezad/GUIController.h"
#include "games/arena/RuzivIvezad/GameManager.h"
#include "games/arena/RuzivIvezad/LevelController.h"
#include "games/arena/RuzivIvezad/PlayerController.h"
#include "games/arena/RuzivIvezad/PlayerMovementController.h"
#include "games/arena/RuzivIvezad/PlayerPhysicsController.h"
#include "games/arena/RuzivIvezad/SoundController.h"
#include "tests/support/GameTest.h"

namespace kb::RuzivIvezad {

// Last Bus Home as the menu starts it.
class LastBusHome : public GameTest {
protected:
    void SetUp() override {
        LevelController::teksefer = LevelController::tekseferYavas = false;
        LevelController::efekthiz = LevelController::efektslow = false;
    }

    // Once the camera has reached its playing pose.
    void Start(int players) {
        Launch(5, players);
        RunUntilPlay();
        RunFor(1.8f);
        TakeSounds();
    }

    // No traffic, so that only the test's own cars reach anybody.
    void Calm() {
        Level().status = true;
        Level().StopAllRoutines();
        for (const Ref<Car>& car : scene().FindAll<Car>()) car->pool->Release(car->object());
        RunFrames();
        TakeSounds();
    }

    // A car in the lane at that height, heading along the street from that x.
    Car& CarAt(float x, float z, SpawnDirection direction = SpawnDirection::up) {
        Object& object = Level().Pools.front()->Get();
        Car& car = *object.Get<Car>();
        car.spawnPoint = {direction, {x, 0.5f, z}};
        car.speed = 12;
        car.SetVariables();
        car.didHitEndPoint = false;
        car.pool = Level().Pools.front();
        return car;
    }

    static Scene& scene() { return Manager().scene(); }
    static GameManager& Manager() { return *GameManager::Instance(); }
    static LevelController& Level() { return *scene().Find<LevelController>(); }
    static Bus& TheBus() { return *scene().Find<Bus>(); }
    static PlayerController& Player(int seat) { return *Manager().Players.at(seat); }
    static PlayerPhysicsController& Body(int seat) { return *Player(seat).pPhysics; }
    static float Effects() { return GameSettings::Instance()->mainGameVolume; }
};

}  // namespace kb::RuzivIvezad

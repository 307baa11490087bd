#pragma once

#include <vector>

#include "games/arena/RozavEdova/Chicken.h"
#include "games/arena/RozavEdova/Coop.h"
#include "games/arena/RozavEdova/GUIController.h"
#include "games/arena/RozavEdova/GameManager.h"
#include "games/arena/RozavEdova/LevelManager.h"
#include "games/arena/RozavEdova/PlayerController.h"
#include "games/arena/RozavEdova/PlayerMovementController.h"
#include "games/arena/RozavEdova/PlayerPhysicsController.h"
#include "games/arena/RozavEdova/SoundController.h"
#include "tests/support/GameTest.h"

namespace kb::RozavEdova {

// Coop Scoop as the menu starts it.
class CoopScoop : public GameTest {
protected:
    // At the first frame of play, with every chick of the batch standing still at the far top of the yard.
    void Start(int players) {
        Launch(8, players);
        // The manager's own start says Play, a frame before the countdown.
        ASSERT_TRUE(RunUntil([] { return Status() == "CountDown"; }, 1));
        RunUntilPlay();
        for (const Ref<Chicken>& chick : Chicks()) Park(*chick);
        RunFrames();
        TakeSounds();
    }

    static GameManager& Manager() { return *GameManager::Instance(); }
    static LevelManager& Level() { return *Manager().level; }
    static PlayerController& Player(int seat) { return *Manager().Players.at(seat); }
    static PlayerPhysicsController& Physics(int seat) { return *Player(seat).pPhysics; }
    static Vec3 PositionOf(int seat) { return Player(seat).transform().Position(); }
    static Coop& CoopOf(int seat) { return *Level().coops.at(seat)->Get<Coop>(); }
    static std::vector<Ref<Chicken>> Chicks() { return Manager().scene().FindAll<Chicken>(); }

    // Keeps it where it is put: it eats, and picks nothing new for a long while.
    static void Calm(Chicken& chick) {
        chick.lastAnim = 2;
        chick.animPlayPeriodCounter = 1000;
    }

    // Out of everybody's way, along the top of the yard.
    static void Park(Chicken& chick) {
        static int place = 0;
        Calm(chick);
        chick.transform().SetPosition({-14 + 2.0f * (place++ % 15), LevelManager::kSpawnHeight, 9});
    }

    // A calm chick, the first or a later one of the batch, at a point on the ground.
    static Chicken& PutChick(Vec3 at, int which = 0) {
        Chicken& chick = *Chicks().at(which);
        Calm(chick);
        chick.transform().SetPosition({at.x, LevelManager::kSpawnHeight, at.z});
        return chick;
    }

    // Just inside the yard, before the middle of the seat's pen.
    static Vec3 GateOf(int seat) {
        const Vec3 pen = CoopOf(seat).transform().Position();
        const BorderPoints& yard = *Level().borders;
        return {pen.x < 0 ? yard.LEFT.x : yard.RIGHT.x, 0, pen.z};
    }

    // Walks the seat up to a chick and waits until it is in the arms.
    void Grab(int seat, Chicken& chick) {
        chick.transform().SetPosition(PositionOf(seat) + Vec3{1.5f, LevelManager::kSpawnHeight, 0});
        ASSERT_TRUE(RunUntil([&] { return Physics(seat).CheckIfCarrying() && chick.body->isKinematic; }, 1));
    }
};

}  // namespace kb::RozavEdova

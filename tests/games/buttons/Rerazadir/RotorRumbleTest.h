#pragma once

#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "games/buttons/Rerazadir/Bullet.h"
#include "games/buttons/Rerazadir/GUIController.h"
#include "games/buttons/Rerazadir/GameManager.h"
#include "games/buttons/Rerazadir/PlayerController.h"
#include "games/buttons/Rerazadir/PlayerMovementController.h"
#include "games/buttons/Rerazadir/PlayerPhysicsController.h"
#include "games/buttons/Rerazadir/PlayerUpgradeController.h"
#include "games/buttons/Rerazadir/Sky.h"
#include "games/buttons/Rerazadir/SoundController.h"
#include "games/buttons/Rerazadir/Upgrades.h"
#include "tests/support/GameTest.h"

namespace kb::Rerazadir {

// A match of Rotor Rumble, with every helicopter waiting on its spawn point and touchable.
class RotorRumble : public GameTest {
protected:
    void Start(int players) {
        Launch(1, players);
        RunUntilPlay();
        RunFor(1.1f);
    }

    static GameManager& Manager() { return *GameManager::Instance(); }
    static PlayerController& Heli(int seat) { return *Manager().Players.at(seat); }
    static PlayerMovementController& Flight(int seat) { return *Heli(seat).pMovement; }
    static PlayerPhysicsController& Physics(int seat) { return *Heli(seat).pPhysics; }
    static PlayerUpgradeController& Weapons(int seat) { return *Heli(seat).pUpgrade; }
    static UpgradeManager& Upgrades() { return *scenes::Active().Find<UpgradeManager>(); }
    static Vec3 At(int seat) { return Heli(seat).transform().Position(); }
    static bool IsLost(int seat, int icon) { return Heli(seat).healthGos.icons.at(icon)->GetBool("CanDus"); }
    static bool Is(int seat, PlayerStatus status) { return Heli(seat).IsStatusEqualsTo(status); }
    static int ShotsInFlight() {
        int count = 0;
        for (const Ref<Bullet>& shot : scenes::Active().FindAll<Bullet>()) count += Length(shot->body->Velocity()) > 1;
        return count;
    }

    // A fresh item of that kind, where the helicopter is.
    template <class Marker>
    static Ref<UpgradeItem> Take(int seat, const BrickPrefSO& kind) {
        return scenes::Active().Instantiate(kind.brickPref, At(seat)).template Get<Marker>();
    }

    // A short press, so that the helicopter flies, then lets it sink.
    void FlyOff(int seat) {
        fingers().Hold(seat);
        RunFor(0.1f);
        fingers().Release(seat);
        RunFrames(2);
    }

    // Puts the flying helicopter just above the spikes, sinking.
    void Crash(int seat) {
        if (!Is(seat, PlayerStatus::Play)) FlyOff(seat);
        Heli(seat).transform().SetPosition({At(seat).x, kSeaTop + 0.4f, 0});
    }

    // Until the explosion is over and it waits on its spawn point again, touchable.
    bool RunUntilBack(int seat) {
        return RunUntil([seat] { return Is(seat, PlayerStatus::Start); }, 3) && (RunFor(1.1f), true);
    }
};

}  // namespace kb::Rerazadir

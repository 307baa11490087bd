#pragma once

#include <algorithm>

#include "games/arena/VezazAde/GUIController.h"
#include "games/arena/VezazAde/GameManager.h"
#include "games/arena/VezazAde/Models.h"
#include "games/arena/VezazAde/PlayerController.h"
#include "games/arena/VezazAde/PlayerMovementController.h"
#include "games/arena/VezazAde/PlayerPhysicsController.h"
#include "games/arena/VezazAde/PlayerUpgradeController.h"
#include "games/arena/VezazAde/Rock.h"
#include "games/arena/VezazAde/SoundController.h"
#include "games/arena/VezazAde/Tile.h"
#include "games/arena/VezazAde/UpgradeController.h"
#include "tests/support/GameTest.h"

namespace kb::VezazAde {

// Paint and Bank as the menu starts it.
class PaintAndBank : public GameTest {
protected:
    // Once the characters have grown, with the spawner held back and the floor bare, so that only the test's own
    // pickups and rocks are about.
    void Start(int players) {
        Launch(12, players);
        RunUntilPlay();
        Spawner().maxItemCount = 0;
        RunFor(0.5f);
        TakeSounds();
    }

    static GameManager& Manager() { return *GameManager::Instance(); }
    static UpgradeController& Spawner() { return *Manager().scene().Find<UpgradeController>(); }
    static PlayerController& Player(int seat) { return *Manager().Players.at(seat); }
    static Vec3 Where(int seat) { return Player(seat).transform().Position(); }

    // The tiles in their rows, from the near left corner: the second is beside the first.
    static std::vector<Ref<Tile>> Tiles() { return Manager().scene().FindAll<Tile>(); }
    static Vec3 Middle(const Tile& tile) { return tile.transform().Position(); }

    // Puts the character down there, as if it had walked, and lets the contacts begin.
    void Put(int seat, Vec3 at) {
        Player(seat).transform().SetPosition({at.x, 0, at.z});
        RunFrames(2);
    }

    Object& Drop(const Template& pickup, Vec3 at) {
        Object& object = Manager().scene().Instantiate(pickup, Vec3{at.x, 0.5f, at.z});
        object.SetLocalScale(2);
        return object;
    }

    Rock& Throw(int thrower, Vec3 at) {
        Object& rock = Manager().scene().Instantiate(RockTemplate(), Vec3{at.x, 1.2f, at.z});
        Rock& thrown = *rock.Get<Rock>();
        thrown.Owner = Player(thrower).transform();
        return thrown;
    }

    std::vector<playtest::HeardSound> Heard(std::string_view clip) const {
        std::vector<playtest::HeardSound> heard;
        std::copy_if(Sounds().begin(), Sounds().end(), std::back_inserter(heard),
                     [&](const playtest::HeardSound& sound) { return sound.clip == clip; });
        return heard;
    }
};

}  // namespace kb::VezazAde

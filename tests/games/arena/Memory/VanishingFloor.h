#pragma once

#include "games/arena/Memory/GUIController.h"
#include "games/arena/Memory/GameManager.h"
#include "games/arena/Memory/LevelController.h"
#include "games/arena/Memory/PlayerController.h"
#include "games/arena/Memory/PlayerMovementController.h"
#include "games/arena/Memory/PlayerPhysicsController.h"
#include "games/arena/Memory/SoundController.h"
#include "tests/support/GameTest.h"

namespace kb::Memory {

// Vanishing Floor as the menu starts it.
class VanishingFloor : public GameTest {
protected:
    // At the first frame of play: the floor's cycle has just been started.
    void Start(int players) {
        Launch(17, players);
        RunUntilPlay();
        TakeSounds();
    }

    static GameManager& Manager() { return *GameManager::Instance(); }
    static LevelController& Level() { return *Manager().scene().Find<LevelController>(); }
    static PlayerController& Player(int seat) { return *Manager().Players.at(seat); }

    // Once the pictures of this cycle have been given out.
    void RunUntilPicturesAreSet() {
        ASSERT_TRUE(RunUntil([] { return Level().isPlatformPicsSet; }, 12));
    }

    // A tile that will stay, or one that will go: the first such, or a later one, so that seats need not share.
    static Platform& TileThatHoldsAnswer(bool holds, int skipping = 0) {
        for (const Ref<Platform>& tile : Level().platforms) {
            if (tile->CheckMaterial(Level().answerMat) == holds && skipping-- == 0) return *tile;
        }
        throw std::runtime_error("no such tile");
    }

    static void StandOn(int seat, const Platform& tile) {
        Player(seat).transform().SetPosition(tile.transform().Position());
    }

    static int TilesShown() {
        int shown = 0;
        for (const Ref<Platform>& tile : Level().platforms) shown += tile->object().IsActive();
        return shown;
    }
};

}  // namespace kb::Memory

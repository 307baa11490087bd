#pragma once

#include <memory>
#include <string>

#include "games/arena/RozavEdova/PlayerController.h"
#include "games/arena/RozavEdova/PlayerMovementController.h"
#include "games/arena/RozavEdova/PlayerPhysicsController.h"
#include "games/arena/RozavEdova/SoundController.h"
#include "games/arena/RozavEdova/Types.h"
#include "games/common/GameManager.h"

namespace kb::RozavEdova {

// Counts the chicks thrown into each coop. When the batch has run out, the highest score wins, and a tie on it is a
// draw.
class GameManager : public common::GameManager<Game> {
public:
    static inline Event<Ref<PlayerController>> onScoreChanged;

    std::string GameName = "RozavEdova";
    Ref<Object> ConfettiParents;  // Child i holds the confetti of the player whose index is i.
    Ref<LevelManager> level;
    Ref<GUIController> gui;
    int chickCount = 0;  // Of the batch, not yet thrown in.

    void ResetStats(int nrPlayer);
    void ActivatePlayers(int nrPlayer) override;
    void SetScore(Ref<PlayerController> player);
    // The winner, or "Noone" for a draw.
    Ref<PlayerController> FindHighestScorePlayer();
    void PlayConfettiFX(int playerIndex);
    // Once: false if the match was decided before.
    bool DecideMatch(Ref<PlayerController> result) { return DecideFor(result); }

protected:
    void OnStart() override;

private:
    std::unique_ptr<PlayerController> noone_;
};

}  // namespace kb::RozavEdova

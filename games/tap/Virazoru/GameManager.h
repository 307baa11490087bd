#pragma once

#include <vector>

#include "engine/render/ParticleSystem.h"
#include "games/tap/Virazoru/Types.h"
#include "games/tap/family/GameManager.h"

namespace kb::Virazoru {

class Ball;

// The last tank standing wins. One ball is in play at a time, and a new one comes after each blast.
class GameManager : public tap::GameManager<Game> {
public:
    static inline Event<Ref<PlayerController>> onPlayerEliminated;

    Template ballPref;
    Ref<ParticleSystem> explosionParent;
    Ref<ParticleSystem> ballClashPFXParent;
    Ref<ParticleSystem> ballClashPFXParentBlack;  // Where two balls meet.
    std::vector<Ref<Object>> midWalls;

    void SetStatusTo(GameStatus status) override;

    using tap::GameManager<Game>::DeactivatePlayers;
    void DeactivatePlayers(int nrPlayers);
    void ActivatePlayers(int nrPlayers) override;
    void SetPlayerPositions(int nrPlayers);
    void ResetStats(int nrPlayers);

    // None if no slot has it.
    Ref<PlayerController> GetPlayerByIndex(int index) const;
    void EliminateThePlayer(Ref<PlayerController> player);
    // Takes the ball away after a second, if there is one, and brings another.
    void CreateBall() { StartRoutine(CreateBallRoutine()); }

    // The sparks, or the black puff, where something meets the ball or a bullet.
    void PlayClash(Vec3 point, bool black) const;

protected:
    void ReadyPlayer(PlayerController& player) override;
    void BenchPlayer(PlayerController& player) override;

private:
    Routine CreateBallRoutine();
    Routine DisableOnEliminate();
};

}  // namespace kb::Virazoru

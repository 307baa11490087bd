#pragma once

#include "engine/render/MeshRenderer.h"
#include "games/buttons/Pong/Types.h"
#include "games/buttons/family/GameManager.h"

namespace kb::Pong {

class Ball;

// Keeps one ball in play, and takes a life from whoever lets it into their goal.
class GameManager : public buttons::GameManager<Game> {
public:
    // A ball, standing or new, goes off again.
    static inline Event<> onGameUnPaused;
    static inline Event<Ref<PlayerController>> onPlayerEliminated;
    // The match is decided, and no new ball is to come. It outlives the scene, so a new one clears it.
    static inline bool OyunsonuPatlama = false;

    Template ballPref;
    MaterialPtr ballMaterial;  // The template's, which every ball shares.
    Ref<Object> ballGO;
    Ref<Ball> ball;
    int startScore = 5;  // Lives.

    // Brings the next ball after a goal, and relaunches the ball on every return to Play.
    void SetStatusTo(GameStatus status) override;
    void ActivatePlayers(int nrPlayer) override;
    using buttons::GameManager<Game>::ResetStats;
    void ResetStats(int nrPlayer);
    void RespawnBall() { StartRoutine(RespawnRoutine()); }

protected:
    void OnStart() override;
    void ReadyPlayer(PlayerController& player) override;
    void OnEliminated(Ref<PlayerController> player) override { onPlayerEliminated.Raise(player); }
    Routine DisableOnEliminate(Ref<PlayerController> player) override;
    void OnDecided(Ref<PlayerController> winner) override;

private:
    Routine RespawnRoutine();
};

}  // namespace kb::Pong

#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "games/table/Checkers/Types.h"
#include "games/table/family/PlayerController.h"

namespace kb::Checkers {

class Pawn;

// One player's side of the board: the pawns, which are its first children, and the count of those left.
class PlayerController : public table::PlayerController<Game> {
public:
    static constexpr Vec3 kInTurnScale{200, 200, 20};

    Ref<Animator> puanBlop;  // Pulses the score while its bool "puanAldi" is set.
    int pawnCount = 0;       // Those left on the board.
    std::vector<Ref<Pawn>> pawns;
    Ref<Object> dustGO;  // Where two pawns meet.
    Ref<ParticleSystem> dustPFX;
    Ref<ParticleSystem> pawnDestroyPfx;  // Where a pawn leaves the board.
    Vec3 defScaleRegularMesh{4, 0.1f, 4};
    bool isMyTurn = false;

    void MyTurn() override;
    void NotMyTurn() override;

    // Counts a pawn as lost, once.
    void SetScore(Pawn& pawn);
    bool DoesPlayerHavePawnsInBorders() const;
    void StopPawns();
    void StopPawns(bool isKinematic);
    void SetPawnsToStartingSettings();
    void SetPawnsStatus(PawnState s);
    void StartPawnsWinAnim() { StartRoutine(FinishAnim()); }
    void StopPawnsWinAnim();

protected:
    void OnStart() override;

private:
    Routine FinishAnim();
    Routine ClearScorePulse();
};

}  // namespace kb::Checkers

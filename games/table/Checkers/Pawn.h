#pragma once

#include <string>

#include "core/BorderPoints.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "games/table/Checkers/Types.h"

namespace kb::Checkers {

struct PawnSettings {
    Ref<BorderPoints> borders;  // The board's.
    float pushForce = 100;      // With which it shoves a pawn that it touches.
    Template trail;             // Its owner's TrailPfxPref; an instance goes on the pawn when it starts.
};

// One of a player's pieces. Child 0 holds its two looks: the regular one, and the one it shows in its owner's turn.
class Pawn : public ComponentWith<PawnSettings> {
public:
    Ref<PlayerController> owner;
    PawnState state = PawnState::inGame;
    Vec3 startPosition = kZero;
    Ref<RigidBody> body;
    Ref<Object> regularMesh;
    Ref<Object> inTurnMesh;
    bool didCount = false;   // Its loss has been counted.
    bool outBorder = false;  // It has been seen off the board.

    // The top and left lines belong to the board, the bottom and right ones do not.
    bool CheckIfInBorders() const;
    Ref<MeshRenderer> GetUsingMesh(bool isMyTurn) const;
    void PushOtherPawns(RigidBody& other, Vec3 dir) const;
    void wintime();
    // Its own key in the store, which the win animation watches.
    std::string WinKey() const;

    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }
    void OnTriggerStay(Collider& other) override;

protected:
    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void CountAsLost();
};

}  // namespace kb::Checkers

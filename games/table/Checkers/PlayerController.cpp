/*
 * Keeps one seat's pawns and their count, and shows whose turn it is by swapping each pawn between
 * its two looks. A lost pawn is shrunk and frozen but stays in the list, so that
 * SetPawnsToStartingSettings can bring it back. The count is therefore held apart from the list's
 * size, and the player is eliminated when it reaches 0.
 */
#include "games/table/Checkers/PlayerController.h"

#include <fmt/core.h>

#include "engine/tween/Tween.h"
#include "games/table/Checkers/GameManager.h"
#include "games/table/Checkers/MovementController.h"
#include "games/table/Checkers/Pawn.h"
#include "games/table/Checkers/SoundController.h"

namespace kb::Checkers {
namespace {

constexpr float kLookTime = 0.25f;

// Fades from the colour the material has now, so a fade that follows another goes on from there.
// Each look has its own material, which lets one pawn change without the rest of its seat.
void Tint(Pawn& pawn, bool isMyTurn, Color to, float seconds) {
    if (const Ref<MeshRenderer> look = pawn.GetUsingMesh(isMyTurn)) {
        tween::Tint(pawn, look->material->color, to, seconds);
    }
}

}  // namespace

void PlayerController::OnStart() {
    dustPFX = dustGO->Get<ParticleSystem>();
    pawnCount = GameManager::Instance()->totalPlayerPawnCount;
    pawns.clear();
    // Reads only the leading children, up to the pawn count, so the pawns have to be added before
    // anything else under the player. A child without a Pawn uses up its place and is skipped.
    for (int i = 0; i < pawnCount && i < object().ChildCount(); ++i) {
        if (const Ref<Pawn> pawn = object().Child(i).Get<Pawn>()) pawns.push_back(pawn);
    }
}

void PlayerController::MyTurn() {
    for (const Ref<Pawn>& pawn : pawns) {
        if (!pawn->regularMesh) continue;
        tween::KillAllOf(*pawn->regularMesh);
        tween::KillAllOf(*pawn->inTurnMesh);
        tween::Scale(*pawn->regularMesh, 0.0f, kLookTime);
        tween::Scale(*pawn->inTurnMesh, kInTurnScale, kLookTime);
    }
    isMyTurn = true;
    table::PlayerController<Game>::MyTurn();
}

void PlayerController::NotMyTurn() {
    for (const Ref<Pawn>& pawn : pawns) {
        // The in-turn look is built hidden, and FinishAnim hides it again. MyTurn only scales it,
        // so it has to be switched on here to be seen in a later turn.
        if (!pawn->inTurnMesh->IsSwitchedOn()) pawn->inTurnMesh->SetActive(true);
        if (!pawn->regularMesh) continue;
        tween::KillAllOf(*pawn->regularMesh);
        tween::KillAllOf(*pawn->inTurnMesh);
        // Back to full size at once, while the other look shrinks, so the pawn is never without a
        // look.
        pawn->regularMesh->SetLocalScale(defScaleRegularMesh);
        tween::Scale(*pawn->inTurnMesh, 0.0f, kLookTime);
    }
    isMyTurn = false;
    table::PlayerController<Game>::NotMyTurn();
}

void PlayerController::SetScore(Pawn& pawn) {
    if (pawn.didCount) return;
    --pawnCount;
    puanBlop->SetBool("puanAldi", true);
    StartRoutine(ClearScorePulse());
    scoreText->text = fmt::format("{}", pawnCount);
    SoundController::Instance()->PlayOnce(Clips::explode, 1);
    // The aim indicator may hang on this pawn, and would shrink away with it.
    GameManager::Instance()->movement->UnParentIndicator();
    pawnDestroyPfx->object().SetPosition(pawn.transform().Position());
    pawnDestroyPfx->Play();
    tween::Scale(pawn.transform(), 0.0f, 0.25f);
    pawn.body->isKinematic = true;
    pawn.state = PawnState::Dead;
    if (pawnCount <= 0) GameManager::Instance()->EliminateThePlayer(this);
}

Routine PlayerController::ClearScorePulse() {
    co_await Seconds(0.3f);
    puanBlop->SetBool("puanAldi", false);
}

bool PlayerController::DoesPlayerHavePawnsInBorders() const {
    return std::any_of(pawns.begin(), pawns.end(), [](const Ref<Pawn>& pawn) { return pawn->CheckIfInBorders(); });
}

void PlayerController::StopPawns() {
    for (const Ref<Pawn>& pawn : pawns) pawn->body->SetVelocity(kZero);
}

void PlayerController::StopPawns(bool isKinematic) {
    for (const Ref<Pawn>& pawn : pawns) {
        pawn->body->Stop();
        pawn->body->isKinematic = isKinematic;
    }
}

void PlayerController::SetPawnsToStartingSettings() {
    for (const Ref<Pawn>& pawn : pawns) {
        // Undoes what SetScore and the loss flags did. The position has to be back inside by the
        // time outBorder is cleared, or the pawn's next frame would count it as lost again.
        // pawnCount and the pawn's state are not touched here.
        pawn->transform().SetPosition(pawn->startPosition);
        tween::Scale(pawn->transform(), 1.0f, 0.25f);
        pawn->body->isKinematic = false;
        pawn->didCount = false;
        pawn->outBorder = false;
    }
}

void PlayerController::SetPawnsStatus(PawnState s) {
    for (const Ref<Pawn>& pawn : pawns) pawn->state = s;
}

void PlayerController::StopPawnsWinAnim() {
    for (const Ref<Pawn>& pawn : pawns) Tint(*pawn, isMyTurn, colors.top, 0.1f);
}

Routine PlayerController::FinishAnim() {
    GameManager::Instance()->SetStatusTo(GameStatus::End);
    for (const Ref<Pawn>& pawn : pawns) {
        pawn->inTurnMesh->SetActive(false);
        pawn->regularMesh->SetActive(true);
        tween::KillAllOf(*pawn->regularMesh);
        pawn->regularMesh->SetLocalScale(defScaleRegularMesh);
    }
    constexpr int kFlashes = 25;  // Three laps of the pawns, and one more.
    // One pawn flashes every 0.1 seconds, 2.5 seconds in all, each fading back while the next
    // lights up. With eight pawns, flash 7 is on pawn 7, flash 8 wraps to pawn 0, and flash 24,
    // the last, is on pawn 0 again. An empty list ends the loop before it can be indexed or used
    // as a divisor.
    for (int flash = 0, i = 0; flash < kFlashes && !pawns.empty(); ++flash, i = (i + 1) % std::ssize(pawns)) {
        Tint(*pawns[i], false, colors::kWhite, 0.1f);
        SoundController::Instance()->PlayOnce(Clips::picker_selected);
        co_await Seconds(0.1f);
        Tint(*pawns[i], false, colors.top, 0.1f);
    }
}

}  // namespace kb::Checkers

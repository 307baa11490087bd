/*
 * Sets the seats up for a match, has the level manager lay the heap, and draws what is left of it
 * into the winner's hatch at the end. ActivatePlayers resets the scores, removes the last heap and
 * closes the hatches before it starts the timed routine that spawns new toys and later arms the
 * drop zones. It does not switch off seats that sit the match out, so DeactivatePlayers has to run
 * before it.
 */
#include "games/table/Matchers/GameManager.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Store.h"
#include "engine/render/Light.h"
#include "engine/tween/Tween.h"
#include "games/common/PostProcess.h"
#include "games/table/Matchers/LevelManager.h"
#include "games/table/Matchers/Movable.h"
#include "games/table/Matchers/PlayerController.h"
#include "games/table/Matchers/PlayerPhysicsController.h"

namespace kb::Matchers {

void GameManager::OnStart() {
    ResetPlayerScore();
    SetPostProcessSettings();
}

// Tone mapping at every quality but the lowest, at which the volume's object is switched on all the same.
void GameManager::SetPostProcessSettings() {
    time::SetTargetFrameRate(common::kMatchFrameRate);
    const auto volumes = scene().FindAll<PostProcessVolume>(true);
    // Just the first volume found is set; a scene without one is left as it is.
    if (!volumes.empty()) {
        if (common::IsLowQualityStored()) {
            volumes.front()->object().SetActive(true);
        } else {
            volumes.front()->toneMapping = true;
        }
    }
    common::LogQualityAndFrameRate(scene());
}

void GameManager::ResetPlayerScore() {
    for (const Ref<PlayerController>& seat : Players) {
        seat->SetStatusTo(PlayerStatus::Waiting);
        seat->dondur = false;
        seat->score = finishScoreCount;
        seat->ResetLights();
    }
}

// Needs at least nrPlayer entries in Players, as at() throws beyond the end.
void GameManager::ActivatePlayers(int nrPlayer) {
    ResetPlayerScore();
    TotalPlayerCount = nrPlayer;
    level->DeleteAllObjects();
    ToggleAllHatches(false);
    for (int i = 0; i < nrPlayer; ++i) {
        PlayerController& seat = *Players.at(i);
        // Two face each other across the middle of the table; three or four sit at its corners.
        if (nrPlayer <= 2) {
            const Vec3 at = seat.transform().Position();
            seat.transform().SetPosition({at.x, at.y, 0});
        } else {
            // An earlier match for two may have moved this seat to z 0, so its own corner is put
            // back.
            seat.transform().SetPosition(seat.defPosition);
        }
        seat.ToggleConfettis(false);
        // The zone stays off until StartLevelRoutine arms it, so that toys still tumbling into
        // place do not count as dropped.
        seat.pPhysics->SetTrigger(false);
        seat.object().SetActive(true);
        seat.buttonParent->SetActive(true);
        seat.SetStatusTo(PlayerStatus::Waiting);
    }
    StartRoutine(StartLevelRoutine());
}

void GameManager::DeactivatePlayers() {
    for (const Ref<PlayerController>& seat : Players) {
        seat->object().SetActive(false);
        seat->buttonParent->SetActive(false);
    }
}

Routine GameManager::StartLevelRoutine() {
    level->StartLevel();
    co_await Seconds(kDropZoneWait);
    // Arms the zones of all the seats, including those that are switched off for this match.
    for (const Ref<PlayerController>& seat : Players) seat->pPhysics->SetTrigger(true);
}

void GameManager::ToggleAllHatches(bool open) {
    for (const Ref<PlayerController>& seat : Players) seat->ToggleTheHatches(open);
}

void GameManager::ToggleOneHatches(bool open, PlayerController& seat) {
    seat.ToggleTheHatches(open);
}

Routine GameManager::MoveGOsToWinningHatch(Ref<PlayerController> winner) {
    allobje = scene().FindByName(kPileName);
    const Vec3 home = winner->transform().Position();
    // The mask lets all layers through, so the tag check below is what picks the toys out from the
    // table, walls and trays.
    hitColliders = physics::OverlapSphere(home, 50, ~LayerMask{0});
    for (const Ref<Collider>& collider : hitColliders) {
        if (!collider || collider->object().tag != kMatchGameObjectTag) continue;
        // Raised again for each toy found, which does no harm: the loop never waits, and
        // AllObjeSet takes the flag down once, in its own frame.
        if (allobje) allobje->Get<AllObjeSet>()->allobjeBul = true;
        // The Movable is looked up on the object that owns the body, which need not be the one
        // that carries the collider.
        if (const Ref<Movable> movable = collider->BodyObject().Get<Movable>()) movable->StartVacuuming(kZero, home);
    }
    if (!allobje) co_return;
    const Vec3 above = winner->matchPosition->Position();
    const Vec3 below = winner->hatchMidPFX->Position() - Vec3{0, 3, 0};
    // The routine waits between picks, so the heap and its child count are checked afresh on each
    // pass; either may have changed meanwhile.
    for (int i = 0; allobje && i < allobje->ChildCount(); ++i) {
        const Ref<Object> toy = allobje->Child(random::Int(0, allobje->ChildCount()));
        tween::Move(*toy, above, 1).OnComplete(*toy, [toy, below] { tween::Move(*toy, below, 0.25f); });
        co_await Seconds(0.01f);
        // The toy may have been destroyed during the wait, hence the second check.
        if (toy) toy->Destroy(0.5f);
    }
}

}  // namespace kb::Matchers

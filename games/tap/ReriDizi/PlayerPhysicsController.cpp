/*
 * Handles a boat's contacts: the finish line raises onGameOver, and the whale starts a crash that
 * throws the boat and shakes its rider. It also grows the boat in at the start and adjusts its
 * spray to the presses. `isPlayed_` keeps crashes from overlapping.
 */
#include "games/tap/ReriDizi/PlayerPhysicsController.h"

#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "games/tap/ReriDizi/GameManager.h"
#include "games/tap/ReriDizi/Names.h"
#include "games/tap/ReriDizi/PlayerController.h"
#include "games/tap/ReriDizi/PlayerMovementController.h"
#include "games/tap/ReriDizi/SoundController.h"
#include "games/tap/ReriDizi/Whale.h"

namespace kb::ReriDizi {

void PlayerPhysicsController::OnWake() {
    playerController_ = object().Get<PlayerController>();
}

void PlayerPhysicsController::OnEnable() {
    Listen(PlayerMovementController::onMovementPressed, &PlayerPhysicsController::MovePressed);
}

void PlayerPhysicsController::RespawnWithoutWait() {
    // Zero scale comes first, so that the boat grows from nothing in 0.2 s.
    transform().SetLocalScale(0);
    tween::MoveY(transform(), spawnPosition.y, 1);
    tween::Scale(transform(), 1.0f, 0.2f);
    playerController_->SetStatusTo(PlayerStatus::Play);
    GameManager::Instance()->SetStatusWhenDue(GameStatus::Play);
    log::Info("{} girdi", object().name);
}

void PlayerPhysicsController::OnTriggerEnter(Collider& other) {
    if (other.object().Has<FinishLine>()) Win();
    // Passing the contact on starts a crash at the first touch. Later stays can start another once
    // the first is over.
    OnTriggerStay(other);
}

void PlayerPhysicsController::OnTriggerStay(Collider& other) {
    // The whale's trigger sits on a child object, so the Whale is looked for among the parents.
    const Ref<Whale> whale = other.object().GetInParents<Whale>();
    if (whale && !isPlayed_) StartRoutine(Crash(whale->transform().Position().x));
}

void PlayerPhysicsController::Win() {
    playerController_->SetStatusTo(PlayerStatus::Win);
    GameManager::onGameOver.Raise(playerController_);
}

void PlayerPhysicsController::MovePressed(bool performed, std::string name) {
    // The event is static and reaches all boats, so the sender's name is compared. The object's
    // name was lowered when the scene was built.
    const bool isOwnPress = performed && LowerCase(std::move(name)) == object().name;
    WaterPFX->speedScale = Vec3(isOwnPress ? 1 : 0.35f);
}

Routine PlayerPhysicsController::Crash(float whaleX) {
    isPlayed_ = true;
    CrashSplashPFX->object().SetActive(true);
    CrashSplashPFX->Play();
    playerController_->rider->React(art::Face::Out, 1.2f);
    // The boat is thrown away from the whale's centre. With the whale at 23, a boat at 20 goes
    // back towards 7.5, and one at 26 goes on towards 38.5.
    const float away = whaleX < transform().Position().x ? 1 : -1;
    tween::Rotate(transform(), {0, 0, 20}, 1).SetEase(Ease::InOutSine);
    tween::LocalMoveBy(transform(), kRight * (away * backForce), 1).SetEase(Ease::InOutSine);
    co_await Seconds(0.2f);

    SoundController::Instance()->PlayOnce(Clips::hit, 0.25f);
    // Together with the 0.2 s before the sound this makes 1 s, the length of the tilt and the
    // throw, so the next crash cannot start before they are due to end.
    co_await Seconds(0.8f);

    CrashSplashPFX->Stop();
    CrashSplashPFX->object().SetActive(false);
    tween::Rotate(transform(), kZero, 2).SetEase(Ease::OutElastic);
    isPlayed_ = false;
}

}  // namespace kb::ReriDizi

/*
 * Turns a player's contacts with chicks and coops into the grab, carry and throw of one chick at a
 * time. A free chick in contact either starts the grab routine or runs; the grab hangs it under
 * CarryChickPosition, and the throw sends it to a coop, reports to the GameManager for the score
 * and ends in Play. These routines share CarryingChick, the chick's isCaptured and state, and the
 * player's status, which contacts read while the routines wait.
 */
#include "games/arena/RozavEdova/PlayerPhysicsController.h"

#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "games/arena/RozavEdova/Chicken.h"
#include "games/arena/RozavEdova/Coop.h"
#include "games/arena/RozavEdova/GameManager.h"
#include "games/arena/RozavEdova/PlayerController.h"
#include "games/arena/RozavEdova/SoundController.h"

namespace kb::RozavEdova {

void PlayerPhysicsController::RespawnWithoutWait() {
    GrowAtStartPose();
    // Start makes the body kinematic, and it stays so until a later change to Play.
    playerController->SetStatusTo(PlayerStatus::Start);
    GameManager::Instance()->SetStatusWhenDue(GameStatus::Play);
}

void PlayerPhysicsController::ListenForHits(Animator& animator, std::vector<Subscription>& subscriptions) {
    subscriptions.push_back(arena::RaiseFlagOn(onSnowHit, animator, "isDead"));
    subscriptions.push_back(arena::RaiseFlagOn(onThrowChicken, animator, "isThrowing"));
}

// While its arms are busy: before the match, and during a throw, which would otherwise catch the chick it has just
// let go of.
bool PlayerPhysicsController::IsBusy() const {
    return playerController->IsStatusEqualsTo(PlayerStatus::Start) ||
           playerController->IsStatusEqualsTo(PlayerStatus::Throw);
}

// A free chick within reach is grabbed; one further off, or any while the arms are full, runs away.
void PlayerPhysicsController::OnTriggerStay(Collider& other) {
    const Ref<Chicken> chick = other.object().Get<Chicken>();
    if (!chick || chick->state != ChickenState::onMove) return;
    // Measured between the two objects' origins, height included. With a reach of 2.5, a chick 2
    // away is grabbed by free arms but runs from full ones, and one 3.5 away runs in both cases.
    const float distance = Length(transform().Position() - chick->transform().Position());
    if (distance <= kGrabReach && !playerController->IsStatusEqualsTo(PlayerStatus::Carry)) {
        // Next to a busy player, a chick within reach is neither grabbed nor driven off, since the
        // return follows either way.
        if (!IsBusy()) StartRoutine(GrabTheChicken(chick));
        return;
    }
    chick->Run(chick->transform().Position() - transform().Position());
}

// Back at a coop with a chick still in the arms, the player carries it again.
void PlayerPhysicsController::OnTriggerEnter(Collider& other) {
    if (IsBusy()) return;
    if (!other.object().Has<Coop>() || !CheckIfCarrying()) return;
    playerController->SetStatusTo(PlayerStatus::Carry);
    // CheckIfCarrying has found at least one child, so Child(0) exists.
    CarryingChick = CarryChickPosition->Child(0).Get<Chicken>();
}

Routine PlayerPhysicsController::GrabTheChicken(Ref<Chicken> chick) {
    // One chick for each player and one player for each chick. Both marks are set before the first
    // wait, so a contact that arrives during it is turned away here.
    if (!chick || CarryingChick || chick->isCaptured) co_return;
    CarryingChick = chick;
    chick->isCaptured = true;
    chick->body->isKinematic = false;
    playerController->SetStatusTo(PlayerStatus::Carry);
    playerController->ActivateRigAndSetlayerOn(playerController->rigLayerLean);
    const Vec3 at = chick->transform().Position();
    tween::LookAt(transform(), {at.x, 0, at.z}, 0.15f);
    co_await Seconds(0.1f);

    SoundController::Instance()->PlayOnce(Clips::grab, 0.1f);
    SoundController::Instance()->PlayOnce(Clips::chick_grab);
    chick->state = ChickenState::onIdle;
    co_await Seconds(0.1f);

    if (!chick) co_return;
    PlayFeathersAt(*chick);
    // Switches the shared rig off at once; the carry layer switches it on again after the next
    // wait. In the opposite order the carrying pose would be lost.
    playerController->DeActivateRigAndSetlayerOff(playerController->rigLayerLean);
    chick->object().SetParent(CarryChickPosition);
    tween::LocalMove(chick->transform(), kZero, 0.1f);
    chick->transform().SetLocalPosition(kZero);
    co_await Seconds(0.1f);

    chick->body->isKinematic = true;
    playerController->ActivateRigAndSetlayerOn(playerController->rigLayerCarry);
    tween::Scale(chick->transform(), 1.5f, 0.1f);
}

Routine PlayerPhysicsController::ThrowTheChicken(Ref<Chicken> chick, Ref<Coop> coop) {
    if (!chick) {
        log::Info("Tvukgirdissa");
        co_return;
    }
    log::Info("SS");
    // The state stays onIdle until the chick is sent off, so OnTriggerStay passes over it although
    // it no longer counts as captured.
    chick->isCaptured = false;
    PlayFeathersAt(*chick);
    chick->object().GetInChildren<BoxCollider>()->isTrigger = false;
    playerController->SetStatusTo(PlayerStatus::Throw);
    log::Info("{}", object().name);
    PlayThrowSound();
    // The subscription from ListenForHits raises "isThrowing"; the Throw behaviour lowers it at 70
    // % of the clip, together with the carry layer.
    onThrowChicken.Raise(playerController);
    transform().SetRotation(
        LookRotation(Flat(coop->transform().Position() - transform().Position()), kUp, transform().Rotation()));
    log::Info("Tvukgirdis");
    chick->borders = coop->borders;
    co_await Seconds(0.15f);

    if (chick) tween::Move(chick->transform(), coop->transform().Position(), 0.75f);
    // Opens the guard in GrabTheChicken again, but IsBusy still holds off grabs until the status
    // leaves Throw.
    CarryingChick = {};
    if (chick) chick->state = ChickenState::onMove;
    GameManager::Instance()->SetScore(playerController);
    StartRoutine(coop->FloorFlashRoutine());
    co_await Seconds(0.25f);

    // Must come before the return to Play: CheckIfCarrying counts children, so entering a coop
    // with the chick still attached would set Carry again.
    if (chick) chick->object().SetParent({});
    StartRoutine(tavukikikereolmasin());
}

Routine PlayerPhysicsController::tavukikikereolmasin() {
    co_await Seconds(0.1f);
    // Reached 0.15 + 0.25 + 0.1 = 0.5 s after the throw began, while the chick's own move runs on
    // until 0.9 s.
    playerController->SetStatusTo(PlayerStatus::Play);
    isScoreAdded = false;
}

void PlayerPhysicsController::PlayThrowSound() const {
    static constexpr std::pair<const char*, Clips> kThrows[] = {{"Player1", Clips::chick_throw},
                                                                {"Player2", Clips::chick_throwP2},
                                                                {"Player3", Clips::chick_throwP3},
                                                                {"Player4", Clips::chick_throwP4}};
    // The object's name picks the clip; a player with none of these four names throws silently.
    for (const auto& [name, clip] : kThrows) {
        if (object().name == name) return SoundController::Instance()->PlayOnce(clip, 0.08f);
    }
}

void PlayerPhysicsController::PlayFeathersAt(const Chicken& chick) {
    featherPFX->transform().SetPosition(chick.transform().Position());
    featherPFX->Play();
}

void PlayerPhysicsController::FootDustRoutine(bool istrue) {
    ++dustStops_;
    if (istrue) {
        FootDustPFX->SetActive(true);
        return PlayParticles(*FootDustPFX);
    }
    StartRoutine(DelayFootDustPFX(0.3f, dustStops_));
}

// The dust in the air settles, instead of vanishing.
Routine PlayerPhysicsController::DelayFootDustPFX(float xSec, int stop) {
    for (const Ref<ParticleSystem>& system : FootDustPFX->GetAllInChildren<ParticleSystem>()) system->Stop();
    co_await Seconds(xSec);
    // Each call raises the count. If dust stops at count 1 and returns at 2 within the 0.3 s, this
    // routine still holds 1 and leaves the dust on.
    if (stop == dustStops_) FootDustPFX->SetActive(false);
}

}  // namespace kb::RozavEdova

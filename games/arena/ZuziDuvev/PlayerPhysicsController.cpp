/*
 * Knocks a character out when it touches a snowball during play. DeathRoutine switches it to Die,
 * which shuts out further hits, and raises onSnowHit, the event that ListenForHits ties to the
 * animator's isDead flag. As the dying goes on, WhileDying makes the body kinematic and, from 0.55
 * onwards, plays the puff and reports the character to GameManager by its object's name.
 */
#include "games/arena/ZuziDuvev/PlayerPhysicsController.h"

#include "core/Wall.h"
#include "engine/physics/Collider.h"
#include "games/arena/ZuziDuvev/GameManager.h"
#include "games/arena/ZuziDuvev/PlayerController.h"
#include "games/arena/ZuziDuvev/SnowBall.h"
#include "games/arena/ZuziDuvev/SoundController.h"

namespace kb::ZuziDuvev {

void PlayerPhysicsController::RespawnWithoutWait() {
    // Cleared so that the next death can play its puff again.
    isDeathPFXPlayed = false;
    arena::PlayerPhysicsController<Game>::RespawnWithoutWait();
}

void PlayerPhysicsController::ListenForHits(Animator& animator, std::vector<Subscription>& subscriptions) {
    subscriptions.push_back(arena::RaiseFlagOn(onSnowHit, animator, "isDead"));
}

void PlayerPhysicsController::OnCollisionEnter(const Collision& collision) {
    if (!IsInPlay()) return;
    if (const Ref<SnowBall> ball = collision.object->Get<SnowBall>()) {
        DeathRoutine(*ball, collision.contacts.at(0));
    } else if (collision.object->Has<Wall>()) {
        SoundController::Instance()->PlayOnce(Clips::snowHit, 0.75f);
    }
}

void PlayerPhysicsController::DeathRoutine(SnowBall& ball, const Contact& contact) {
    SoundController::Instance()->PlayOnce(Clips::snowHit, 0.75f);
    playerController->SetStatusTo(PlayerStatus::Die);
    // One unit from the character's origin, on the side that was struck.
    crashFX->transform().SetPosition(transform().Position() + Normalized(contact.point - transform().Position()));
    crashFX->Play();
    const Vec3 towardsBall = ball.transform().Position() - transform().Position();
    // Leaving out the height keeps the character upright as it turns to the ball.
    transform().LookAlong({towardsBall.x, 0, towardsBall.z});
    tween::MoveY(transform(), spawnPosition.y + 5, 0.1f);
    onSnowHit.Raise(object().name);
    ball.ExplodeIt(contact.point);

    GameManager& manager = *GameManager::Instance();
    // The character just hit is not among EliminatedPlayers yet, so with 4 players and 2
    // eliminated this gives 2: the one going out and the one who will be left.
    const int standing = manager.TotalPlayerCount - static_cast<int>(manager.EliminatedPlayers.size());
    if (manager.TotalPlayerCount != 2 && standing != 2) return;
    if (const Ref<PlayerController> last = manager.FindLastPlayer(playerController)) {
        last->PlayCheerAnim();
        onMatchHit.Raise();
    }
}

void PlayerPhysicsController::WhileDying(float normalizedTime) {
    body->isKinematic = true;
    if (normalizedTime < 0.55f) return;
    PlayDeathPFX();
    EliminateThisPlayer();
}

void PlayerPhysicsController::PlayDeathPFX() {
    // The puff plays once in a life, even if WhileDying comes here again.
    if (std::exchange(isDeathPFXPlayed, true)) return;
    tween::Scale(transform(), 0.0f, 0.1f);
    deathCloudPFX->transform().SetPosition(deathPFXFollowTarget->Position());
    SoundController::Instance()->PlayOnce(Clips::poof);
    deathCloudPFX->Play();
}

void PlayerPhysicsController::EliminateThisPlayer() {
    GameManager& manager = *GameManager::Instance();
    if (manager.AreAllPlayerEliminated()) return;
    manager.EliminateThePlayer(object().name);
}

// A character that leans on an obstacle is not walking, whatever its stick says.
void PlayerPhysicsController::OnTriggerStay(Collider& other) {
    if (other.object().Has<Obstacle>()) playerController->StopWalking();
}

bool PlayerPhysicsController::IsInPlay() const {
    return playerController->IsStatusEqualsTo(PlayerStatus::Play);
}

}  // namespace kb::ZuziDuvev

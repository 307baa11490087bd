#include "games/tap/Virazoru/GameManager.h"

#include "engine/tween/Tween.h"
#include "games/tap/Virazoru/Ball.h"
#include "games/tap/Virazoru/PlayerController.h"
#include "games/tap/Virazoru/PlayerMovementController.h"
#include "games/tap/Virazoru/PlayerPhysicsController.h"
#include "games/tap/Virazoru/SoundController.h"

namespace kb::Virazoru {
namespace {

constexpr Vec3 kBallSpawn{0, 2.5f, 0};
constexpr float kTankScale = 0.4f;

}  // namespace

void GameManager::SetStatusTo(GameStatus status) {
    tap::GameManager<Game>::SetStatusTo(status);
    if (status == GameStatus::Play) return;
    if (const Ref<Ball> ball = object().GetInChildren<Ball>()) ball->body->Stop();
}

void GameManager::DeactivatePlayers(int nrPlayers) {
    for (const Ref<PlayerController>& player : Players) {
        PlayerPhysicsController& physics = *player->pPhysics;
        if (player->index < nrPlayers && physics.didExplode && physics.meshBase->ChildCount() > 0) {
            physics.meshBase->Child(0).Destroy();
        }
    }
    for (const Ref<PlayerController>& player : Players) {
        player->buttonParent->SetActive(false);
        player->object().SetActive(false);
        if (player->shootFillImage) tween::Scale(*player->shootFillImage->object().Parent(), 0.0f, 0.5f);
    }
}

void GameManager::ActivatePlayers(int nrPlayers) {
    ResetStats(nrPlayers);
    SetPlayerPositions(nrPlayers);
    for (const Ref<PlayerController>& player : Players) player->frontWall->SetActive(false);
    tap::GameManager<Game>::ActivatePlayers(nrPlayers);
    for (const Ref<PlayerController>& player : Players) player->ToggleConfetti(false);
}

void GameManager::ReadyPlayer(PlayerController& player) {
    player.pPhysics->RemakeTank(kTankScale);
    player.buttonsDead->SetActive(false);
    player.SetPlayerVars();
    tween::Scale(*player.shootFillImage->object().Parent(), 10.0f, 0.5f);
    tween::Scale(player.transform(), 1.0f, 0.25f);
    player.SetStatusTo(PlayerStatus::Start);
}

void GameManager::BenchPlayer(PlayerController& player) {
    player.frontWall->SetActive(TotalPlayerCount > 2);
    player.buttonParent->SetActive(false);
    player.SetStatusTo(PlayerStatus::NotInPlay);
}

void GameManager::SetPlayerPositions(int nrPlayers) {
    const bool twoPlayers = nrPlayers == 2;
    for (const Ref<PlayerController>& player : Players) {
        const Vec3 position = player->transform().Position();
        player->transform().SetPosition({position.x, position.y, twoPlayers ? 0 : player->playerSpawnOffset});
        // With two, each guards both fields of its side.
        const PlayerController& guard = *Players[twoPlayers && player->index == 3   ? 0
                                                 : twoPlayers && player->index == 2 ? 1
                                                                                    : player->index];
        player->SetPlayerFieldColors(guard.colors.top);
    }
    for (const Ref<Object>& wall : midWalls) wall->SetActive(!twoPlayers);
}

void GameManager::ResetStats(int) {
    CreateBall();
    EliminatedPlayers.clear();
}

Ref<PlayerController> GameManager::GetPlayerByIndex(int index) const {
    for (const Ref<PlayerController>& player : Players) {
        if (player->index == index) return player;
    }
    return {};
}

void GameManager::EliminateThePlayer(Ref<PlayerController> player) {
    if (IsDecided() || AreAllPlayerEliminated()) return;
    if (TotalPlayerCount > 2) {
        SoundController::Instance()->PlayOnce(Clips::frontWallPlacement, 1);
        player->frontWall->SetActive(true);
    }
    CreateBall();
    if (IsEliminated(player)) return;

    player->SetStatusTo(PlayerStatus::Eliminated);
    EliminatedPlayers.push_back(player);
    player->buttonParent->SetActive(false);
    onPlayerEliminated.Raise(player);
    StartRoutine(DisableOnEliminate());
    player->buttonsDead->SetActive(true);
}

Routine GameManager::DisableOnEliminate() {
    SoundController::Instance()->PlayOnce(Clips::eliminated, 0.05f);
    co_await Seconds(0.25f);
    if (!AreAllPlayerEliminated()) co_return;
    const Ref<PlayerController> winner = LastStanding();
    if (!DecideFor(winner)) co_return;
    winner->buttonParent->SetActive(false);
    SetStatusTo(GameStatus::End);
    onGameOver.Raise(winner);
}

Routine GameManager::CreateBallRoutine() {
    co_await Seconds(1);
    if (const Ref<Ball> old = scene().Find<Ball>()) {
        tween::Scale(old->transform(), 0.0f, 0.25f);
        co_await Seconds(0.25f);
        if (old) old->object().Destroy();
    }
    Object& ball = scene().Instantiate(ballPref, kBallSpawn, kNoRotation, object());
    ball.SetLocalScale(0);
    tween::Scale(ball, 1.0f, 0.25f);
    ball.Get<Ball>()->explosionParent = explosionParent;
}

void GameManager::PlayClash(Vec3 point, bool black) const {
    ParticleSystem& clash = black ? *ballClashPFXParentBlack : *ballClashPFXParent;
    clash.transform().SetPosition(point);
    clash.Play();
}

}  // namespace kb::Virazoru

/*
 * Runs a race from the starting line to the winner's celebration. SemiActivatePlayers lines the
 * runners up for the countdown, then ActivatePlayers sets them going and opens play. A race is won
 * either by the last runner standing, through DisableOnEliminate and GameOverRoutine2, or by a
 * finisher, through GameOverRoutine. Both ways ask DecideFor first, record the winner, share
 * Celebrate and raise onGameOver after a pause.
 */
#include "games/tap/Zuvozid/GameManager.h"

#include "engine/tween/Tween.h"
#include "games/tap/Zuvozid/LevelController.h"
#include "games/tap/Zuvozid/PlayerController.h"
#include "games/tap/Zuvozid/SoundController.h"
#include "games/tap/family/FrameRate.h"

namespace kb::Zuvozid {

void GameManager::OnStart() {
    cam = scene().Find<Camera>();
    ResetStats(PlayerStatus::Start);
    SetPostProcessSettings();
}

void GameManager::SetPostProcessSettings() {
    tap::CapFrameRateOnLowQuality();
    common::ApplyStoredPostProcessing(scene());
    common::LogQualityAndFrameRate(scene());
}

void GameManager::ResetStats(PlayerStatus status) {
    ResetPlayerScore(status);
    EliminatedPlayers.clear();
    winner = {};
}

void GameManager::ResetPlayerScore(PlayerStatus status) {
    for (const Ref<PlayerController>& player : Players) player->SetStatusTo(status);
}

void GameManager::DeactivatePlayers() {
    for (const Ref<PlayerController>& player : Players) {
        player->object().SetLocalScale(0);
        player->object().SetActive(false);
        player->ToggleRun(false);
        player->scoreObject->SetActive(false);
        player->buttonParent->SetActive(false);
    }
}

void GameManager::SemiActivatePlayers(int nrPlayers) {
    // A restart ends what the last race left running, such as a runner still on its way out.
    StopAllRoutines();
    level->ClearAll();
    TotalPlayerCount = nrPlayers;
    for (int seat = 0; seat < nrPlayers; ++seat) {
        PlayerController& player = *Players[seat];
        player.SetStatusTo(PlayerStatus::Waiting);
        player.object().SetActive(true);
        player.buttonParent->SetActive(true);
        player.ToggleRun(false);
        player.ToggleWinAnim(false);
        player.ToggleLoseAnim(false);
        // Old tweens must go before the scale is set, or one still shrinking an eliminated runner
        // would fight the new growth from 0.
        tween::KillAllOf(player.object());
        player.object().SetLocalScale(0);
        tween::Scale(player.transform(), Vec3(player.defScale.x), 0.25f);
        player.transform().SetPosition(player.defPosition);
        player.transform().SetRotation(player.defRotation);
    }
    // Brings the camera back from the close view of the winner that Celebrate left it in.
    tween::CameraSize(*cam, kRaceCameraSize, 0.5f);
    tween::Move(cam->transform(), level->defCamPosition, 0.5f);
}

void GameManager::ActivatePlayers(int nrPlayers) {
    // This puts every entry in Players on Waiting, even those not racing; the loop below then
    // moves only the chosen seats on to Moving.
    ResetStats(PlayerStatus::Waiting);
    ReopenMatch();
    TotalPlayerCount = nrPlayers;
    for (int seat = 0; seat < nrPlayers; ++seat) {
        PlayerController& player = *Players[seat];
        player.ToggleRun(true);
        player.ToggleWinAnim(false);
        player.ToggleLoseAnim(false);
        player.scoreObject->SetActive(true);
        player.SetStatusTo(PlayerStatus::Moving);
    }
    winner = {};
    SetStatusTo(GameStatus::Play);
}

Ref<PlayerController> GameManager::FindFirstPlayer() const {
    std::vector<Ref<PlayerController>> racing;
    for (const Ref<PlayerController>& player : PlayersInPlay()) {
        if (!IsEliminated(player)) racing.push_back(player);
    }
    // With nobody left racing the first entry stands in, so Players must not be empty.
    if (racing.empty()) return Players[0];
    const float firstX = racing.front()->transform().Position().x;
    for (const Ref<PlayerController>& player : racing) {
        if (player->transform().Position().x < firstX) return player;
    }
    return racing.front();
}

void GameManager::EliminateThePlayer(Ref<PlayerController> player) {
    if (!MayEliminate(player)) return;
    player->SetStatusTo(PlayerStatus::Eliminated);
    EliminatedPlayers.push_back(player);
    onPlayerEliminated.Raise(player);
    StartRoutine(DisableOnEliminate(player));
}

// Waits as long as the shrink takes, so the runner is switched off only once it has vanished. The
// check for a last runner comes after that wait, so it also counts anyone eliminated in the
// meantime.
Routine GameManager::DisableOnEliminate(Ref<PlayerController> player) {
    SoundController::Instance()->PlayOnce(Clips::eliminated, 0.05f);
    tween::Scale(player->transform(), 0.0f, 0.25f);
    co_await Seconds(0.25f);
    player->object().SetActive(false);
    player->buttonParent->SetActive(false);
    if (!AreAllPlayerEliminated()) co_return;
    const Ref<PlayerController> pc = LastStanding();
    if (!DecideFor(pc)) co_return;
    // Set before the celebration starts: if this runner still reaches the line, GameOverRoutine
    // sees Win and leaves it alone.
    pc->SetStatusTo(PlayerStatus::Win);
    pc->ToggleWinAnim(true);
    StartRoutine(GameOverRoutine2(pc));
}

Routine GameManager::GameOverRoutine2(Ref<PlayerController> pc) {
    SetStatusTo(GameStatus::End);
    winner = pc;
    Celebrate(*pc);
    co_await Seconds(2);
    onGameOver.Raise(pc);
}

Routine GameManager::GameOverRoutine(Ref<PlayerController> pc) {
    SetStatusTo(GameStatus::End);
    // The race is already decided. A later finisher stops, plays its losing animation and faces
    // the camera, while the winner itself is left as it is. Neither raises onGameOver again.
    if (winner || pc->IsStatusEqualsTo(PlayerStatus::Win)) {
        if (winner && !pc->IsStatusEqualsTo(PlayerStatus::Win)) {
            pc->ToggleRun(false);
            pc->ToggleLoseAnim(true);
            pc->TurnToCamera();
        }
        co_return;
    }
    // A runner that crosses the line while the last one left is being crowned has not won.
    if (!DecideFor(pc)) co_return;
    winner = pc;
    Celebrate(*pc);
    co_await Seconds(3);
    onGameOver.Raise(pc);
}

void GameManager::Celebrate(PlayerController& pc) {
    pc.ToggleRun(false);
    pc.ToggleWinAnim(true);
    pc.TurnToCamera();
    tween::CameraSize(*cam, kWinnerCameraSize, 0.5f);
    Vec3 offset = kWinnerCameraOffset;
    // For a runner that is upside down the height is mirrored, so the camera stays on the side its
    // head points to: an offset of 2 up becomes 2 down.
    if (pc.transform().Up().y < 0) offset.y = -offset.y;
    tween::Move(cam->transform(), pc.transform().Position() + offset, 0.5f);
    PlayConfettiFX(1);
    pc.SetStatusTo(PlayerStatus::Win);
}

void GameManager::PlayConfettiFX(int index) {
    // An index outside the list is ignored, so a scene with fewer than two confetti groups simply
    // shows none for a winner.
    if (index < 0 || index >= std::ssize(ConfettiParents)) return;
    Object& group = *ConfettiParents[index];
    for (int i = 0; i < group.ChildCount(); ++i) {
        // The sound is asked for once per child, with or without a particle system: three children
        // make three requests in the same frame.
        SoundController::Instance()->PlayOnce(Clips::hit, 1);
        if (const Ref<ParticleSystem> confetti = group.Child(i).Get<ParticleSystem>()) confetti->Play();
    }
}

}  // namespace kb::Zuvozid

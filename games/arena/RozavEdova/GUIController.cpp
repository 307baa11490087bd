/*
 * Takes the match from the start button through the countdown to play, and from the last scored
 * chick to the end panel. GameManager::SetScore raises the event that ScoreChanged listens to, and
 * ScoreChanged asks the manager for the result, decides the match once and starts the game over
 * sequence. A draw travels the same path as a win, carried by a player object named "Noone".
 */
#include "games/arena/RozavEdova/GUIController.h"

#include <fmt/core.h>

#include "engine/base/Log.h"
#include "games/arena/RozavEdova/GameManager.h"
#include "games/arena/RozavEdova/PlayerController.h"
#include "games/arena/RozavEdova/SoundController.h"

namespace kb::RozavEdova {

void GUIController::OnEnable() {
    arena::GUIController<Game>::OnEnable();
    Listen(GameManager::onScoreChanged, &GUIController::ScoreChanged);
    Listen(countdown->onShown, [] { SoundController::Instance()->PlayOnce(Clips::tick, 0.65f); });
    Listen(countdown->onText, [](int text) {
        if (text > 0) SoundController::Instance()->PlayOnce(Clips::tick2, 0.65f);
    });
}

void GUIController::StartButtonPressed(int nrPlayers) {
    Manager().DeactivatePlayers();
    // Resets scores, chicks and coops too, so the countdown already runs over a fresh yard.
    Manager().ActivatePlayers(nrPlayers);
    StartRoutine(StartCountDown(nrPlayers));
    BringCameraIn();
}

Routine GUIController::StartCountDown(int nrPlayers) {
    home.MoveBack();
    Manager().SetStatusTo(GameStatus::CountDown);
    co_await countdown->Run(StartPanel);
    Sounds().PlayOnce(Clips::fight);
    Sounds().PlayRandomMusic(0.5f);
    ActivateScoreTexts(nrPlayers);
    StartPanel->SetActive(false);
    ActivateJoySticks(nrPlayers);
    for (const Ref<PlayerController>& player : Manager().Players) player->SetStatusTo(PlayerStatus::Play);
    Manager().SetStatusWhenDue(GameStatus::Play);
}

void GUIController::ActivateScoreTexts(int nrPlayers) {
    const auto& players = Manager().Players;
    // Hides every label first, so that seats left over from a larger match do not keep theirs. The
    // at() below throws if nrPlayers exceeds the player list.
    for (const Ref<PlayerController>& player : players) player->scoreText->object().Parent()->SetActive(false);
    for (int seat = 0; seat < nrPlayers; ++seat) players.at(seat)->scoreText->object().Parent()->SetActive(true);
}

void GUIController::AfterToggle() {
    home.MoveBack();
    home.TurnBack();
}

void GUIController::StateChanged(GameStatus status) {
    menuPanelButton->SetActive(status != GameStatus::End);
}

// The last chick of the batch ends the match in the same call.
void GUIController::ScoreChanged(Ref<PlayerController> player) {
    tween::PunchScale(player->scoreText->transform(), 0.25f, {.strength = Vec3(0.1f), .vibrato = 10, .elasticity = 1});
    player->scoreText->text = fmt::format("{}", player->score);
    // Asked before the result is looked up, since FindHighestScorePlayer also starts the draw
    // banner when it finds a tie.
    if (Manager().chickCount > 0 || Manager().IsDecided()) return;
    const Ref<PlayerController> result = Manager().FindHighestScorePlayer();
    if (!Manager().DecideMatch(result)) return;
    Manager().SetStatusTo(GameStatus::End);
    startGameOverSequence(result);
}

Routine GUIController::GameOverRoutine(Ref<PlayerController> player) {
    log::Info("{}", player->name);
    Sounds().HalveMusic();
    // The manager's draw object is called "Noone", which contains "one". It is no seated player,
    // so this branch leaves its clips, its confetti and its score label alone.
    const bool isDraw = player->name.find("one") != std::string::npos;
    if (isDraw) {
        pausePanel->SetPanelContent(true);
        co_await Seconds(4);
    } else {
        player->SetStatusTo(PlayerStatus::Win);
        co_await Seconds(0.1f);
        player->PlayWinClip();
        orbit->Begin(player->object());
        Sounds().PlayOnce(Clips::victory);
        Manager().PlayConfettiFX(player->index);
        log::Info("sds2");
        const Vec3 winner = player->transform().Position();
        // The winner's own height is not used: from (3, 0, 2) the camera goes to (3, 15, -3.54).
        tween::Move(*home.cam, {winner.x, kWinnerCameraHeight, winner.z - kWinnerCameraBack}, 0.5f);
        for (const Ref<PlayerController>& other : Manager().Players) {
            if (other != player) other->PlayRandomLoseClip();
        }
        player->SetStatusTo(PlayerStatus::Win);
        player->ScoreAnimator().SetBool("scoreEfekt", true);
        pausePanel->SetPanelContent(true);
        co_await Seconds(4);
    }
    // Reached after a draw as well, where Begin was not called. The end panel comes after about 4
    // s in either case.
    orbit->End();
    ShowEndPanel();
    if (!isDraw) player->ScoreAnimator().SetBool("scoreEfekt", false);
}

Routine GUIController::StartDrawYazi() {
    Sounds().PlayOnce(Clips::draw, 0.3f);
    DrawYazisi->SetLocalScale(0);
    DrawPartical->SetActive(true);
    tween::Scale(*DrawYazisi, 1.0f, 0.25f);
    // Counts from the start of the growth, so the banner stands at full size for about 1.75 s
    // before it shrinks.
    co_await Seconds(2);
    tween::Scale(*DrawYazisi, 0.0f, 0.25f);
    DrawPartical->SetActive(false);
}

}  // namespace kb::RozavEdova

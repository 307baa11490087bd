/*
 * Leads the match from the roulette to the end panel. A picked player brings the status to Play,
 * and each frame compares the stored number of full columns with the board's width to notice a
 * draw. A win and a draw have routines of their own, but both set off the confetti, wait and meet
 * in CloseTheEnd.
 */
#include "games/table/Connect/GUIController.h"

#include "engine/platform/Store.h"
#include "engine/scene/Scenes.h"
#include "games/table/Connect/GameManager.h"
#include "games/table/Connect/Grid.h"
#include "games/table/Connect/PlayerController.h"
#include "games/table/Connect/SoundController.h"

namespace kb::Connect {

void GUIController::StartButtonPressed(int nrPlayers) {
    table::TurnGUIController<Game>::StartButtonPressed(nrPlayers);
    Manager().currentPlayer->MyTurn();
}

void GUIController::OnPlayerPicked(int) {
    Manager().SetStatusWhenDue(GameStatus::Play);
}

void GUIController::OnPaused() {
    Sounds().PlayOnce(Clips::start, 0.2f);
}

void GUIController::TurnTextRoutine(Color color, const std::string& name) {
    turnText->text = table::InCapitals(name);
    tween::Fade(*turnText, 1, 0.5f);
    tween::Tint(*turnText, color, 0.5f);
}

void GUIController::OnFrame() {
    if (store::GetInt(kFullColumnsKey) != kColumns) return;
    // Zeroed as soon as it is seen, so a full board is handled in one frame only.
    store::SetInt(kFullColumnsKey, 0);
    // A puck that fills the board with a line has won it.
    if (!Manager().IsDecided()) startGameOverNonePlayer();
}

void GUIController::startGameOverNonePlayer() {
    Manager().EndInADraw();
    StartRoutine(DrawRoutine());
}

Routine GUIController::DrawRoutine() {
    Manager().PlayConfettiFX(true);
    // Grows from nothing in a quarter of a second; scale 0 hides it again a second before the end
    // panel comes.
    DrawYazisi->SetLocalScale(0);
    tween::Scale(*DrawYazisi, 1.0f, 0.25f);
    co_await Seconds(1);
    DrawYazisi->SetLocalScale(0);
    co_await Seconds(1);
    CloseTheEnd();
}

Routine GUIController::GameOverRoutine(Ref<PlayerController>) {
    Manager().PlayConfettiFX(true);
    co_await Seconds(celebrationTime);
    CloseTheEnd();
}

void GUIController::CloseTheEnd() {
    Sounds().PlayOnceMuteOthers(Clips::cheer, 0.2f);
    ShowEndPanel();
}

void GUIController::Restart() {
    scenes::Load(scenes::ActiveIndex());
}

}  // namespace kb::Connect

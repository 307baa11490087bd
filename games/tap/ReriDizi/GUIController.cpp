/*
 * Runs the race from its start to the end panel. Play begins in OnStart with the chosen number of
 * players, and startGameOverSequence closes it for the first winner. The routine it starts then
 * cheers, blows up the losers, shows the panel and puts the boats back. Engine sounds are switched
 * off during a pause and again before the end panel.
 */
#include "games/tap/ReriDizi/GUIController.h"

#include "games/tap/ReriDizi/GameManager.h"
#include "games/tap/ReriDizi/Names.h"
#include "games/tap/ReriDizi/PlayerController.h"
#include "games/tap/ReriDizi/SoundController.h"

namespace kb::ReriDizi {

void GUIController::OnStart() {
    fans_ = scene().FindAll<FanHolder>();
    StartButtonPressed(ChosenPlayerCount());
}

void GUIController::StartButtonPressed(int nrPlayers) {
    Sounds().PlayOnce(Clips::fight, 0.2f);
    // Everyone is switched off first, so slots beyond `nrPlayers` stay out of the race.
    Manager().DeactivatePlayers();
    Manager().ActivatePlayers(nrPlayers);
    StartPanel->SetActive(false);
    confettiParent->SetActive(false);
    Manager().SetStatusTo(GameStatus::Play);
}

void GUIController::OnPaused() {
    tap::GUIController<Game>::OnPaused();
    RunEngines(false);
}

void GUIController::OnResumed() {
    tap::GUIController<Game>::OnResumed();
    RunEngines(true);
}

void GUIController::startGameOverSequence(Ref<PlayerController> winner) {
    // The status leaves Play below, so a second boat that crosses later gets no further than this
    // line.
    if (!Manager().IsStatusEqualsTo(GameStatus::Play)) return;
    Manager().DecideFor(winner);
    Manager().SetStatusTo(GameStatus::End);
    StartRoutine(GameOverRoutine(winner));
}

Routine GUIController::FinishCheerSequence(Ref<PlayerController> winner) {
    Sounds().HalveMusic();
    Sounds().PlayOnce(Clips::cheer);
    CheerFor(*winner);
    // This waits for the last explosion. With four boats the three blasts take 0.5 s, so the
    // confetti sound starts 2.8 s after the cheer and the panel comes 2 s later.
    co_await BlowUpLosers(winner->index);
    co_await Seconds(2.3f);

    for (const Ref<Object>& explosion : bomba_) explosion->Destroy();
    Sounds().PlayLoop(Clips::confetti_shot, true);
    co_await Seconds(2);

    RunEngines(false);
    ShowEndPanel();
    StartRoutine(resetPos());
}

void GUIController::CheerFor(const PlayerController& winner) {
    for (const Ref<FanHolder>& group : fans_) {
        // Both names are lowered, so "yellow" and "Yellow" would match.
        LowerCase(group->name) == LowerCase(winner.name) ? group->CheerAtWin() : group->LoseAnim();
    }
    for (const Ref<PlayerController>& boat : Manager().Players) {
        const bool hasWon = boat->index == winner.index;
        boat->rider->Show(hasWon ? art::Face::Joy : art::Face::Sad);
        Confeetti[boat->index]->SetActive(hasWon);
    }
    confettiParent->SetActive(true);
}

Routine GUIController::BlowUpLosers(int winnerSeat) {
    for (int seat = 0; seat < Manager().TotalPlayerCount; ++seat) {
        if (seat == winnerSeat) continue;
        // An empty list means that no boat has blown up yet: the first goes at once, and each
        // later one after a quarter of a second.
        if (!bomba_.empty()) co_await Seconds(0.25f);
        Player[seat]->SetActive(false);
        Sounds().PlayOnce(Clips::expolosion, 0.08f);
        // The blast is created in the scene, not under the boat, which has just been switched off.
        bomba_.emplace_back(scene().Instantiate(ExplosionBomb[seat], Player[seat]->Position()));
    }
}

Routine GUIController::resetPos() {
    co_await Seconds(0);
    // Covers all seats, the blown-up and unused ones too, and clears any tilt left by a crash.
    for (int seat = 0; seat < kSeatCount; ++seat) {
        Player[seat]->SetLocalPosition(PlayerKonum[seat]);
        Player[seat]->SetLocalRotation(kNoRotation);
    }
}

void GUIController::RunEngines(bool on) {
    for (const Ref<AudioSource>& engine : BoatMotorSesi) engine->SetEnabled(on);
}

}  // namespace kb::ReriDizi

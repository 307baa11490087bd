/*
 * Runs the races from one panel, which shows at the start and again after each finish. A
 * player-count button goes to StartButtonPresed, which sets up the seats and starts the countdown;
 * BeginMatch then lets the rockets go, and startGameOverSequence cheers each arrival and reopens
 * the panel.
 */
#include "games/tap/VuduriRivi/GUIController.h"

#include "core/PanelLooks.h"
#include "games/tap/VuduriRivi/GameManager.h"
#include "games/tap/VuduriRivi/Panel.h"
#include "games/tap/VuduriRivi/PlayerController.h"
#include "games/tap/VuduriRivi/SoundController.h"

namespace kb::VuduriRivi {

void GUIController::OnStart() {
    Sounds().PlayOnce(Clips::start);
    StartSequence();
}

// The first panel comes up from Start, and back from there leads into Play, without a race.
void GUIController::StartSequence() {
    if (!Manager().IsStatusEqualsTo(GameStatus::Start)) return tap::SteadyMusicGUIController<Game>::StartSequence();
    Manager().SetStatusTo(GameStatus::Pause);
    ShowPausePanel();
    OnPaused();
}

void GUIController::StartButtonPresed(int nrPlayers) {
    Manager().DeactivatePlayers(nrPlayers);
    Manager().ActivatePlayers(nrPlayers);
    // A press during a countdown would otherwise leave two running, and the earlier one could
    // start the race.
    countdown_.Stop();
    countdown_ = StartRoutine(StartCountDown(nrPlayers));
}

void GUIController::PlayTick() {
    Sounds().PlayOnce(Clips::tick, 0.65f);
}

void GUIController::BeginMatch(int nrPlayers) {
    Sounds().PlayOnce(Clips::fight);
    Manager().SetStatusTo(GameStatus::Play);
    // Seats from nrPlayers on keep the onBase status that ActivatePlayers gave them.
    for (int seat = 0; seat < nrPlayers; ++seat) Manager().Players[seat]->SetStatusTo(PlayerStatus::onMove);
}

// Every rocket that reaches the planet is cheered, and the panel comes up again; the first decides the race.
void GUIController::startGameOverSequence(Ref<PlayerController> winner) {
    Manager().DecideFor(winner);
    StartRoutine(GameOverRoutine(winner));
}

Routine GUIController::GameOverRoutine(Ref<PlayerController> winner) {
    Sounds().PlayOnce(Clips::cheer);
    finishConfetti[winner->index]->Play();
    // A tween still opening the panel would go on writing its scale over the zero set next.
    tween::KillAllOf(*StartPanel);
    StartPanel->SetLocalScale(0);
    co_await Seconds(0.1f);
    OpenPanel(0.5f);
}

GUIController& AddGUIController(Scene& scene, Object& canvas) {
    auto& gui = scene.Add("GUIController").Add<GUIController>();
    gui.countdown = common::AddCountdown(canvas, {.texts = {"3", "2", "1", "0"}, .stepTime = 0.5f});

    ui::Button& menuButton = AddMenuButton(canvas);
    menuButton.onClick.Bind(gui, &common::MatchGUI::OpenMenuPanel);
    gui.menuPanelButton = menuButton.object();

    const StartPanel panel = AddStartPanel(canvas);
    for (int players = 2; players <= kSeatCount; ++players) {
        // Button 0 is for two players, so three players use index 1. The count is captured by
        // value, since the loop variable is gone when the button is pressed.
        panel.playerCountButtons.at(players - 2)->onClick.Bind(gui, [&gui, players] {
            gui.StartButtonPresed(players);
        });
    }
    panel.mainMenuButton->onClick.Bind(gui, &common::MatchGUI::OnMainMenuButtonPressed);
    gui.StartPanel = panel.root;
    return gui;
}

}  // namespace kb::VuduriRivi

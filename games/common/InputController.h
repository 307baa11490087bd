#pragma once

#include "engine/scene/Scene.h"
#include "games/common/Game.h"
#include "input/ActionAssets.h"

namespace kb::common {

// Keeps the scene's action asset enabled, and turns the device's back key into a static event.
template <class Game>
class InputController : public Component {
public:
    static inline Event<ActionContext> onBackPressed;

    ActionAssetPtr controls;

protected:
    void OnWake() override {
        controls->FindActionMap("UI")->FindAction("Back")->performed.Bind(*this, &InputController::OnBackPressed);
    }

    void OnEnable() override { controls->Enable(); }
    void OnDisable() override { controls->Disable(); }

private:
    void OnBackPressed(ActionContext context) { onBackPressed.Raise(context); }
};

// One with an event for each seat, which carries a `Move`.
template <class Game, class Move>
class SeatInputController : public InputController<Game> {
public:
    static inline Event<Move> onPlayer1Move;
    static inline Event<Move> onPlayer2Move;
    static inline Event<Move> onPlayer3Move;
    static inline Event<Move> onPlayer4Move;

    // Seats count from 0.
    static Event<Move>& MoveEventOf(int seat) {
        return *PerSeat<Event<Move>*>{&onPlayer1Move, &onPlayer2Move, &onPlayer3Move, &onPlayer4Move}.at(seat);
    }
};

template <class Game>
typename Game::InputController& AddInputController(Scene& scene, controls::AssetName asset) {
    auto& input = scene.Add("InputController").Add<typename Game::InputController>();
    input.controls = controls::Load(asset);
    return input;
}

}  // namespace kb::common

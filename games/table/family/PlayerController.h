#pragma once

#include "games/common/PlayerController.h"
#include "games/table/family/TurnCorner.h"

namespace kb::table {

// A slot that takes turns, and shows in its corner of the screen when the turn is its own.
template <class Game>
class PlayerController : public common::PlayerController<Game> {
public:
    Ref<Object> buttons;  // All that it has in its corner.
    Ref<Object> buttonLight;
    Ref<ui::Image> turnPanel;
    Color notOnTurnColor = kTurnPanelAtRest;
    Ref<ui::Text> scoreText;  // In the games that keep a score.

    void UseCorner(const TurnCorner& corner) {
        buttons = corner.root;
        buttonLight = corner.light;
        turnPanel = corner.panel;
        scoreText = corner.score;
    }

    // The turn highlight. A game adds what its pieces do.
    virtual void MyTurn() {
        turnPanel->color = this->colors.top;
        ToggleButtonLight(true);
    }

    virtual void NotMyTurn() {
        turnPanel->color = notOnTurnColor;
        ToggleButtonLight(false);
    }

    void ToggleButtonLight(bool toggle) { buttonLight->SetActive(toggle); }
};

}  // namespace kb::table

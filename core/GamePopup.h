#pragma once

#include "core/GameInfoSO.h"

namespace kb {

// The pop-up that presents a game and asks how many will play. The menu has one, and GameSettings another.
class GamePopupOwner {
public:
    Ref<Object> gamePopup;
    Ref<ui::Text> gamePopupNameText;
    Ref<ui::Text> gamePopupDescText;
    Ref<ui::Image> gamePopupIconImg;
    Ref<Object> popupVideoGame;

    // Builds it, with its buttons bound to the two operations below. The canvas must not outlive this.
    void AddGamePopup(Object& canvas);

    virtual void CloseGamePopup() = 0;
    virtual void OnClickSceneButtons(int playerCount) = 0;

protected:
    ~GamePopupOwner() = default;

    void FillGamePopup(const GameInfoSO& game);
};

}  // namespace kb

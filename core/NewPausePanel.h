#pragma once

#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"

namespace kb {

// The panel that a game shows while it is paused and when its match is over. It offers the neighbouring games by
// itself; to continue, restart and main menu it adds only the click, and the game binds what they do.
class NewPausePanel : public Component {
public:
    Ref<ui::Image> prevGameImg, nextGameImg;
    Ref<ui::Text> prevGameText, prevGameTextShadow;
    Ref<ui::Text> nextGameText, nextGameTextShadow;
    Ref<ui::Button> prevGameButton, nextGameButton;
    Ref<ui::Text> gameTitleText;  // Optional.
    Ref<ui::VerticalLayout> buttonsGroup;
    Ref<ui::Button> continueButton, restartButton, mainMenuButton;
    // The group's top inset, bottom inset and spacing, while paused and at the end.
    Vec3 threeButtonLayoutValues = kZero;
    Vec3 twoButtonLayoutValues = kZero;

    // The neighbours, and the end layout or the pause layout.
    void SetPanelContent(bool didEnd);
    // Only the neighbours.
    void SetPanelContent();

protected:
    void OnStart() override;
};

}  // namespace kb

#pragma once

#include "engine/ui/Graphic.h"

namespace kb {

struct SceneControllerSettings {
    Ref<Object> gamePopup;
    Ref<ui::Text> gamePopupNameText;
    Ref<ui::Text> gamePopupDescText;
    Ref<ui::Image> gamePopupIconImg;
};

// A plainer game pop-up than the menu's: no video, no sound, and no loading bar.
class SceneController : public ComponentWith<SceneControllerSettings> {
public:
    void OpenGamePopup(int gameSceneNr);
    void CloseGamePopup();
    void OnClickSceneButtons(int playerCount);
};

}  // namespace kb

#pragma once

#include "engine/scene/Component.h"

namespace kb {

// Makes the button on its object, in a game's scene, open the pop-up of the game with this build index.
class GameButtonInfo : public Component {
public:
    explicit GameButtonInfo(int gameSceneNr) : sceneNr(gameSceneNr) {}

    int sceneNr;

private:
    friend class GameSettings;
    bool isWired_ = false;
};

}  // namespace kb

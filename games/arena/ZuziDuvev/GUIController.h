#pragma once

#include "games/arena/ZuziDuvev/Types.h"
#include "games/arena/family/GUIController.h"

namespace kb::ZuziDuvev {

// Starts the match at once, and circles the last one standing.
class GUIController : public arena::GUIController<Game> {
protected:
    // The camera swoops down from straight above.
    void BringCameraIn() override;
};

}  // namespace kb::ZuziDuvev

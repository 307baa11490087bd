#pragma once

#include "engine/scene/Scene.h"
#include "games/table/Connect/Types.h"

namespace kb::Connect {

class Board;

// One column of the board: the collider that a tap hits, and six slots above each other as its children, the bottom
// one first. Its index is its place among its siblings.
class ColliderColumn : public Component {
public:
    Ref<Board> board;
    int PuckPlacedCount = 0;  // The pucks that have landed here, which is also the slot that the next one takes.
    float spawnHeight = 8.5f;

    int Index() const;
    // Makes a puck of the player above this column, at the x of `position`, and drops it.
    void PlaceAPuck(PlayerController& player, Vec3 position);

private:
    Routine PlaceAPuckInRow(Ref<Object> puck);
};

}  // namespace kb::Connect

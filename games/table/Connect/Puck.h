#pragma once

#include "engine/render/MeshRenderer.h"
#include "games/table/Connect/Types.h"

namespace kb::Connect {

class ColliderColumn;

// On each player's puck template. A puck is held as the child of the slot that it drops into.
class Puck : public Component {
public:
    int type = 0;  // The player it belongs to: that player's `index`.
    Ref<ColliderColumn> column;
    int row = 0;
    Ref<MeshRenderer> mesh;
    Color defColor;

    // Whether this puck, with three of its own kind, makes four in a line. A win ends the match.
    void CheckNeighbours();

protected:
    void OnStart() override;
};

}  // namespace kb::Connect

#pragma once

#include "engine/render/MeshRenderer.h"
#include "games/arena/VezazAde/Types.h"
#include "games/common/Game.h"

namespace kb::VezazAde {

// One tile of the floor. It belongs to whoever touched it last, and shows that player's colour.
class Tile : public Component {
public:
    static constexpr float kFlashTime = 0.075f;
    static constexpr float kTintTime = 0.4f;

    MaterialPtr mat;  // Its own, taken from its renderer.
    Ref<PlayerController> owner;
    PerSeat<Ref<Object>> marks;  // The seats' emblems, of which the owner's shows. Optional.

    // Moves the tile into the player's painted tiles, out of its former owner's.
    void Paint(PlayerController& player);
    // Flashes white, then takes the colour.
    void SetColor(Color c);
    void OwnerNull();
    // The floor looks bare again, whoever still owns the tile.
    void HideMark() { ShowMark(-1); }

protected:
    void OnStart() override;

private:
    void ShowMark(int seat);  // -1 for none.
};

}  // namespace kb::VezazAde

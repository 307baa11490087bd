#pragma once

#include <vector>

#include "art/props/MovingParts.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "games/tap/Virazoru/ReloadRing.h"
#include "games/tap/Virazoru/Types.h"
#include "games/tap/family/PlayerController.h"

namespace kb::Virazoru {

// One tank, its field and the walls that close the field.
class PlayerController : public tap::PlayerController<Game> {
public:
    // In place of the family's, which carries only the status.
    static inline Event<Ref<PlayerController>> onPlayerStateChanged;
    // Raised after onPlayerStateChanged, for this slot only.
    Event<Ref<PlayerController>> onThisPlayerStateChanged;

    Ref<Object> frontWall;
    float playerSpawnOffset = 4.5f;  // The z at which it stands with three or four players.
    Ref<Object> pfxParent;           // Its confetti.
    Ref<ReloadRing> shootFillImage;
    Ref<ParticleSystem> fillPFX;
    std::vector<Ref<MeshRenderer>> playerFields;
    Ref<art::Rider> rider;

    void SetStatusTo(PlayerStatus status) override;

    // Looks up the turret of the tank it has now, and colours its ring.
    void SetPlayerVars();
    void ToggleConfetti(bool play);
    void SetPlayerFieldColors(Color color);
    // Spins the turret and fires a volley.
    void Cheer();

private:
    Routine CheerRoutine();
};

}  // namespace kb::Virazoru

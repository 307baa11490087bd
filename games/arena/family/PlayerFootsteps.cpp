/*
 * Compares each frame's position with that of the last print, and emits once it is far enough.
 */
#include "games/arena/family/PlayerFootsteps.h"

namespace kb::arena {

void PlayerFootsteps::OnStart() {
    system = object().Get<ParticleSystem>();
}

void PlayerFootsteps::OnFrame() {
    const Vec3 here = transform().Position();
    if (!isActive || Length(here - lastEmit) <= delta) return;
    const Vec3 print = here + transform().Right() * gap * static_cast<float>(dir);
    dir = -dir;
    system->Emit(print, FromEuler({0, transform().Euler().y, 0}));
    // The point on the path, not the print's, so the gap adds no distance.
    lastEmit = here;
}

}  // namespace kb::arena

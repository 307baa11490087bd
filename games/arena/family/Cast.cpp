#include "games/arena/family/Cast.h"

namespace kb::arena {

Collider& AddBodyCollider(Object& slot, BodyShape shape, float scale) {
    const float radius = art::kCharacterRadius * scale;
    const float height = art::kCharacterHeight * scale;
    const Vec3 centre = kUp * (height / 2);
    if (shape == BodyShape::Box) {
        return slot.Add<BoxCollider>({.size = {2 * radius, height, 2 * radius}, .centre = centre}).WithSurface(0, 0);
    }
    return slot.Add<CapsuleCollider>({.radius = radius, .height = height, .centre = centre}).WithSurface(0, 0);
}

}  // namespace kb::arena

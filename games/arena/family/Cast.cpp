/*
 * Builds two things that hang on a character's slot: the collider of its body, and a row of hearts
 * that a small component keeps from turning with it.
 */
#include "games/arena/family/Cast.h"

#include "art/Palette.h"
#include "art/mesh/MeshBuilder.h"
#include "art/mesh/Outline.h"

namespace kb::arena {
namespace {

// Holds its world rotation still, whichever way the character turns.
class KeepsUpright : public Component {
protected:
    void OnLateFrame() override { transform().SetRotation(kNoRotation); }
};

}  // namespace

Collider& AddBodyCollider(Object& slot, BodyShape shape, float scale) {
    const float radius = art::kCharacterRadius * scale;
    const float height = art::kCharacterHeight * scale;
    // Half the height up, so that the foot of the collider is at the slot's origin.
    const Vec3 centre = kUp * (height / 2);
    if (shape == BodyShape::Box) {
        // As wide as the capsule: twice the radius along x and z.
        return slot.Add<BoxCollider>({.size = {2 * radius, height, 2 * radius}, .centre = centre}).WithSurface(0, 0);
    }
    return slot.Add<CapsuleCollider>({.radius = radius, .height = height, .centre = centre}).WithSurface(0, 0);
}

Object& AddHeadHearts(Object& slot, int seat, float height, const char* name, const char* heartName) {
    Object& bar = slot.AddChild(name, {{0, height, 0}});
    bar.Add<KeepsUpright>();
    art::MeshBuilder heart(60);
    heart.Extrude(art::Heart(0.42f), 0.22f, 0.08f, art::Paint(art::kSeats[seat].color, 0.6f), {.euler = {65, 0, 0}});
    // Larger and thinner than the coloured heart, so it shows as a cream rim.
    heart.Extrude(art::Heart(0.52f), 0.1f, 0.04f, art::Matte(art::kCream), {{0, -0.03f, 0.06f}, {65, 0, 0}});
    const MeshPtr mesh = heart.Build();
    // Offsets of -1.05, 0 and 1.05 centre the row.
    for (int i = 0; i < 3; ++i) art::AddModel(bar, heartName, mesh, {{(i - 1) * 1.05f, 0, 0}});
    return bar;
}

}  // namespace kb::arena

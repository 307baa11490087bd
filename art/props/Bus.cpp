/*
 * Builds a bus with a sliding door, and the animator controller that slides it. AddBus hangs the
 * leaf from a Door object at the doorstep, and BusDoorController's clips move that leaf. The two
 * are tied by the name DoorLeaf, so the part and the track must be renamed together.
 */
#include "art/props/Fittings.h"
#include "art/props/Vehicles.h"

namespace kb::art {
namespace {

constexpr Vec3 kDoorstep{0.66f, 0.35f, 0.28f};

void ShapeBody(const MeshBuilder& body, Color color) {
    body.Box({1.3f, 1.25f, 2.7f}, 0.26f, color, {{0, 0.92f, 0}});
    body.Box({1.32f, 0.3f, 2.72f}, 0.15f, kCream, {{0, 1.48f, 0}});
    body.Box({0.6f, 0.12f, 0.8f}, 0.05f, kSteel, {{0, 1.66f, -0.3f}});
    for (const float side : kSides) {
        body.Box({1.02f, 0.48f, 0.1f}, 0.05f, kGlass, {{0, 1.08f, side * 1.32f}});
        body.Capsule({-0.52f, 0.38f, side * 1.35f}, {0.52f, 0.38f, side * 1.35f}, 0.1f, kDark);
        for (const float z : {-0.82f, -0.27f, 0.28f, 0.83f}) {
            body.Box({0.08f, 0.42f, 0.44f}, 0.04f, kGlass, {{side * 0.635f, 1.08f, z}});
        }
        body.Box({0.05f, 0.09f, 2.25f}, 0.02f, color * Hex(0xD99AEE), {{side * 0.645f, 0.73f, 0}});
        body.Ellipsoid({0.13f, 0.13f, 0.07f}, Glowing(Hex(0xFFF8D0), 0.6f), {{side * 0.38f, 0.63f, 1.34f}});
    }
    // The dark doorway hides the window at z 0.28 on this side: its face is at x 0.682, while the
    // pane ends at 0.675.
    body.At({kDoorstep}).Box({0.14f, 0.95f, 0.46f}, 0.02f, Matte(kInk), {{-0.048f, 0.48f, 0}});
}

void ShapeDoor(const MeshBuilder& door) {
    door.Box({0.05f, 0.99f, 0.5f}, 0.025f, kCream, {{0.03f, 0.48f, 0}});
    for (const float side : kSides) door.Box({0.05f, 0.62f, 0.17f}, 0.025f, kGlass, {{0.04f, 0.6f, side * 0.11f}});
}

// A single key at time 0 holds one position; the slide itself comes from the controller's
// transitions.
ClipPtr DoorAt(Vec3 offset) {
    return std::make_shared<AnimationClip>(AnimationClip{.tracks = {{"DoorLeaf", Channel::Position, {{0, offset}}}}});
}

}  // namespace

Object& AddBus(Object& parent, Color color, const ModelOptions& options) {
    const Assembler model(KindOf("Bus", color), options);
    Object& bus = model.AddGroup(parent, "Bus");
    Object& body = model.AddPart(bus, "Body", {}, [&](auto& mesh) { ShapeBody(mesh, color); });
    // The clips set the leaf's local position, so the doorstep's offset is kept on the parent and
    // closed is plain zero.
    model.AddPart(body.AddChild("Door", {kDoorstep}), "DoorLeaf", {}, ShapeDoor);
    AddAxles(model, bus, {0.58f, 0.31f, 0.85f});
    return bus;
}

ControllerPtr BusDoorController(const std::string& flag) {
    constexpr float kSlideSeconds = 0.35f;
    // Open moves the leaf out by 0.03, which brings its inner face from x 0.665 to 0.695, past the
    // doorway's 0.682, and back by 0.5, its full width.
    return std::make_shared<AnimatorController>(AnimatorController{
        .states = {{"Closed", DoorAt(kZero)}, {"Open", DoorAt({0.03f, 0, -0.5f})}},
        .transitions = {{{}, "Open", {If(flag)}, kSlideSeconds}, {{}, "Closed", {Unless(flag)}, kSlideSeconds}}});
}

}  // namespace kb::art

/*
 * Assembles a seat's animal from its Species: a trunk on a hip joint, a head on a neck, mirrored
 * limbs, and optionally a tail, a ring and an animator. The object tree decides what moves with
 * what. Arms, neck and tail hang from the body, the feet from the root above it in the tree, and
 * the carry point and ring from the character itself. AddHead and AddSeatRing build the head and
 * the ring on their own.
 */
#include "art/cast/Character.h"

#include "art/cast/Species.h"
#include "art/cast/Stance.h"
#include "engine/anim/Animator.h"

namespace kb::art {
namespace {

// Both joints are measured from the ground, and a child's own position is the difference: the neck
// sits 0.9 - 0.3 = 0.6 above the body's joint.
constexpr Vec3 kHip{0, 0.3f, 0};
constexpr Vec3 kNeck{0, 0.9f, 0};

Object& AddHeadParts(const Assembler& model, const Species& species, Object& parent, const Pose& pose) {
    Object& head = model.AddPart(parent, parts::kHead, pose, species.skull);
    for (size_t i = 0; i < kFaceParts.size(); ++i) {
        model.AddPart(head, kFaceParts[i], {}, [&](auto& mesh) { species.face(mesh, static_cast<Face>(i)); });
    }
    // Must follow the loop, since SetFace passes over parts that do not exist yet.
    SetFace(head, Face::Calm);
    for (const float side : kSides) {
        if (!species.ear) break;
        const Vec3 mirror{side, 1, 1};
        model.AddPart(head, Sided(side, "Ear"), {species.earJoint * mirror},
                      [&](auto& mesh) { species.ear(mesh.At({.scale = mirror})); });
    }
    return head;
}

void ShapeTrunk(const MeshBuilder& body, const Species& species, Color fur) {
    const float girth = species.girth;
    const Vec3 radii{girth, 0.44f, girth * 0.92f};
    body.Ellipsoid(radii, fur, {{0, 0.53f, 0}});
    body.Cap(radii, {0, -0.08f, 1}, 40, species.belly, {{0, 0.53f, 0}});
    body.Torus(0.29f, 0.085f, species.collar, {{0, 0.85f, 0.01f}, {6, 0, 0}});
    species.neckwear(body);
}

void AddLimbs(const Assembler& model, const Species& species, Object& root, Object& body, float side) {
    const Vec3 mirror{side, 1, 1};
    const Pose hanging{kZero, {0, 0, side * kRestingSpread}, mirror};
    const Vec3 shoulder{side * (species.girth - 0.07f), 0.73f, 0.03f};
    Object& arm =
        model.AddPart(body, Sided(side, "Arm"), {shoulder - kHip}, [&](auto& mesh) { species.arm(mesh.At(hanging)); });
    // The arm's spread is built into its mesh and the arm object starts unturned, so the hand is
    // put at the end of the same rotation, 0.5 from the shoulder.
    arm.AddChild(Sided(side, "Hand"), {FromEuler(hanging.euler) * Vec3(0, -0.5f, 0)});
    // On the root rather than the body, so that the feet stay put when the body leans or is
    // squashed.
    model.AddPart(root, Sided(side, "Foot"), {{side * 0.21f, 0.1f, 0.06f}}, [&](auto& mesh) {
        species.foot(mesh.At({kZero, {0, side * 14, 0}, mirror}));
    });
}

void ShapeRing(const MeshBuilder& ring, int seat) {
    const SeatStyle& style = kSeats.at(seat);
    const Paint bright{style.color, 1, 0.35f};
    ring.Lathe({{1, 0}, {0.98f, 0.05f}, {0.93f, 0.07f}}, Matte(style.shade));
    ring.Lathe({{0.95f, 0.06f}, {0.92f, 0.11f}, {0.86f, 0.125f}, {0.8f, 0.11f}, {0.76f, 0.03f}}, bright);
    const MeshBuilder badge = ring.At({{0, 0, 0.88f}});
    badge.Lathe({{0.29f, 0}, {0.28f, 0.1f}, {0.22f, 0.145f}}, bright);
    badge.Disc(0.22f, Matte(style.shade), {{0, 0.145f, 0}});
    // The emblem lies 0.015 above the disc, as surfaces at one height would flicker through each
    // other.
    badge.Patch(Emblem(seat, 0.17f), Glowing(kWhite), {{0, 0.16f, 0}});
    ring.Disc(0.8f, Glowing(style.color.WithAlpha(0.3f), 0.5f), {{0, 0.035f, 0}});
}

}  // namespace

Object& AddCharacter(Object& parent, int seat, const CharacterOptions& options) {
    const Species species = SpeciesOf(seat);
    const Assembler model(kSeats[seat].character, {options.pose, options.detail, options.material});
    Object& character = model.AddGroup(parent, "Character");
    Object& root = character.AddChild("Root");
    // ShapeTrunk draws in heights from the ground; the shift by -kHip puts the hip at the part's
    // origin, so that the body turns and stretches about it.
    Object& body = model.AddPart(root, "Body", {kHip},
                                 [&](auto& mesh) { ShapeTrunk(mesh.At({-kHip}), species, kSeats[seat].color); });
    Object& neck = body.AddChild("Neck", {kNeck - kHip});
    const Vec3 head = Vec3(0, species.headHeight, 0.03f) - kNeck;
    AddHeadParts(model, species, neck, {head, {-options.lookUp, 0, 0}});
    // On the neck and not the head, so that nodding the head does not move it.
    neck.AddChild(parts::kCrown, {head + kUp * 0.8f});
    for (const float side : kSides) AddLimbs(model, species, root, body, side);
    if (species.tail) model.AddPart(body, "Tail", {{0, 0, -0.25f}}, species.tail);
    character.AddChild(parts::kCarry, {{0, 0.6f, 0.95f}});
    if (options.ring) AddSeatRing(character, seat, {.detail = options.detail});
    if (options.controller) character.Add<Animator>(options.controller);
    return character;
}

Object& AddHead(Object& parent, int seat, const ModelOptions& options) {
    return AddHeadParts(Assembler(kSeats.at(seat).character, options), SpeciesOf(seat), parent, options.pose);
}

Object& AddSeatRing(Object& parent, int seat, const ModelOptions& options) {
    return Assembler(kSeats.at(seat).character, options).AddPart(parent, parts::kRing, options.pose, [&](auto& mesh) {
        ShapeRing(mesh.WithoutShadow().Finer(2), seat);
    });
}

}  // namespace kb::art

#pragma once

#include <vector>

#include "art/mesh/Assembler.h"
#include "engine/anim/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"

namespace kb::TankPixel {

// Keeps its object level and unturned however its parent turns, as the charge lights over a tank are.
class Upright : public Component {
protected:
    void OnLateFrame() override { transform().SetRotation(kNoRotation); }
};

// What a tank is made of, for its rules.
struct TankParts {
    Ref<Object> body;        // The visible tank, its slot's first child.
    Ref<Object> muzzle;      // Where its shells appear.
    Ref<Animator> recoil;    // Kicks the barrel back while "shot" is set.
    Ref<Object> lights;      // The three charge lights, switched off.
    Ref<Object> trails;      // The track marks below it.
    Ref<Object> winnerGlow;  // Switched off.
    Ref<Object> bump;        // Sparks where it bumps another tank; switched off, and played when switched on.
};
// The seat's tank, at kTankScale, facing +z.
TankParts AddTankModel(Object& slot, int seat, art::Detail detail = art::Detail::Game);

// A shell of kBulletRadius with its streak.
void AddBulletModel(Object& bullet);
// A fireball for a tank, a shell or a crate. It is played by the rules, not when it appears.
void AddBlastModel(Object& blast, float scale);
// A puff and a pop where a shell meets its own tank, playing as it appears.
void AddFizzleModel(Object& fizzle);
// A crate whose origin is at a height of 0.9 and whose box is 1.2 across, at the crate's scale.
void AddCrateModel(Object& crate);

// The blocks of one obstacle piece, along the segments of its walls, in the piece's frame.
struct Segment {
    Vec2 from;
    Vec2 to;
};
inline constexpr float kBlock = 1.2f;  // An obstacle's thickness.
void AddObstacleModel(Object& piece, const std::vector<Segment>& walls);

// The desert round the yard, its walls, and the floor that takes the ground's materials.
MeshRenderer& AddYard(Scene& scene);
// The light, sand and stone floors.
std::vector<MaterialPtr> GroundMaterials();

// Confetti over the whole yard, looping until stopped.
void AddYardConfetti(Object& parent);

}  // namespace kb::TankPixel

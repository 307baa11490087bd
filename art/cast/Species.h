#pragma once

#include "art/Palette.h"
#include "art/cast/Face.h"
#include "art/mesh/Assembler.h"

namespace kb::art {

// What sets one of the cast apart. Each shape is made around the joint that it turns on. Of a pair, the right one is
// made, and an arm hangs straight down.
struct Species {
    using Shape = void (*)(const MeshBuilder&);

    float girth = 0.39f;
    float headHeight = 1.35f;
    Color belly = kCream;
    Color collar;
    Vec3 earJoint = kZero;

    Shape skull;
    void (*face)(const MeshBuilder&, Face);
    Shape ear = nullptr;
    Shape neckwear;
    Shape arm;
    Shape foot;
    Shape tail = nullptr;
};

Species Fox();
Species Penguin();
Species Frog();
Species Cat();
Species SpeciesOf(int seat);

// What several of them have.
void ShapeScarfEnd(const MeshBuilder& body, Color color);
void ShapeArm(const MeshBuilder& arm, Color fur, Color paw);
void ShapeLeg(const MeshBuilder& foot, Color fur);
void ShapePaw(const MeshBuilder& foot, Color color);
void ShapeWebbedFoot(const MeshBuilder& foot, Color color);

}  // namespace kb::art

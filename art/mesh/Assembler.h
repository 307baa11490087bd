#pragma once

#include <functional>
#include <string>

#include "art/mesh/MeshBuilder.h"

namespace kb::art {

// Crowd is a little coarser than Game, for a model that is seen by the dozen.
enum class Detail { Game, CloseUp, Crowd };

struct ModelOptions {
    Pose pose;
    Detail detail = Detail::Game;
    MaterialPtr material = MakeMaterial();  // Shared by all its parts: flash, tint or fade the model through it.
};

// Puts a model together from named rigid parts. A part is shaped only the first time that a model of its kind needs
// it, so `kind` must tell apart everything that looks different: "Tank2".
class Assembler {
public:
    using Shape = std::function<void(const MeshBuilder&)>;

    Assembler(std::string kind, ModelOptions options) : kind_(std::move(kind)), options_(std::move(options)) {}

    // The model's own object, which draws all the parts below it at once.
    Object& AddGroup(Object& parent, std::string name) const;
    Object& AddPart(Object& parent, const std::string& name, const Pose& pose, const Shape& shape) const;

    // For another model that is to be part of this one.
    ModelOptions Inner(const Pose& pose) const { return {pose, options_.detail, options_.material}; }

private:
    std::string kind_;
    ModelOptions options_;
};

// For what comes in pairs: left, then right.
inline constexpr float kSides[] = {-1, 1};

// "LeftArm"
inline std::string Sided(float side, const char* part) {
    return (side < 0 ? "Left" : "Right") + std::string(part);
}

}  // namespace kb::art

#pragma once

#include <optional>

#include "art/mesh/MeshBuilder.h"
#include "art/scenery/Colors.h"

namespace kb::art {

// Each seat is 1.5 wide; each row is 1.7 deep and 0.9 above the one before. A fan takes about 100 triangles.
struct StandsStyle {
    int seats = 10;  // In a row.
    int rows = 3;
    Color color = Hex(0x5B74C9);
    std::optional<Color> shirts;  // Of fans who all back one side.
};

// Steps that face -z and rise towards +z. The pose is at the foot of their front, in the middle.
void AddStands(const MeshBuilder& mesh, const StandsStyle& style = {}, const Pose& pose = {});
// A root object of bobbing fans, for the stands with the same style at each of these poses. It is one draw call.
Object& AddCrowd(Scene& scene, const StandsStyle& style, const std::vector<Pose>& stands, float pixelsPerUnit = 8);
// The same fans, for a game that moves them itself. Three groups that jump out of step look like everyone jumping
// alone.
std::array<MeshPtr, 3> BuildFans(const StandsStyle& style, const std::vector<Pose>& stands, float pixelsPerUnit = 8);

}  // namespace kb::art

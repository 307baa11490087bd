#pragma once

#include "art/mesh/MeshBuilder.h"
#include "art/scenery/Colors.h"

// Each stands on its pose. Sizes are width by height.
namespace kb::art {

void AddPine(const MeshBuilder& mesh, const Pose& pose = {}, Color needles = kPineGreen);       // 3.4 by 4.8
void AddSnowyPine(const MeshBuilder& mesh, const Pose& pose = {}, Color needles = kPineGreen);  // 3.4 by 4.8
void AddRoundTree(const MeshBuilder& mesh, const Pose& pose = {}, Color leaves = kLeaf);        // 4.4 by 5
void AddPalm(const MeshBuilder& mesh, const Pose& pose = {});                                   // 5.5 by 4.6
void AddCactus(const MeshBuilder& mesh, const Pose& pose = {});                                 // 3 by 3.2
void AddBush(const MeshBuilder& mesh, const Pose& pose = {}, Color leaves = kLeaf);             // 2.6 by 1.4
void AddFlower(const MeshBuilder& mesh, const Pose& pose = {}, Color petals = kWhite);          // 0.9 by 0.6
void AddGrassTuft(const MeshBuilder& mesh, const Pose& pose = {}, Color blades = kLeaf);        // 1.2 by 0.8
void AddPumpkin(const MeshBuilder& mesh, const Pose& pose = {}, Color skin = kOrange);          // 2 by 1.7

}  // namespace kb::art

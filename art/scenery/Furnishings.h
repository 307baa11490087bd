#pragma once

#include "art/mesh/MeshBuilder.h"
#include "art/scenery/Colors.h"

// Each stands on its pose and faces -z. Sizes are width by height.
namespace kb::art {

void AddLamp(const MeshBuilder& mesh, const Pose& pose = {}, Color light = kLamplight);       // 1.2 by 5
void AddBarrel(const MeshBuilder& mesh, const Pose& pose = {}, Color color = Hex(0x2FA8C8));  // 1.5 by 1.7
void AddTrafficCone(const MeshBuilder& mesh, const Pose& pose = {}, Color color = kOrange);   // 1.2 by 1.5
void AddFlag(const MeshBuilder& mesh, const Pose& pose = {}, Color cloth = kRoofRed);         // 2 along +x, by 4.5
void AddBench(const MeshBuilder& mesh, const Pose& pose = {}, Color wood = kWood);            // 3.6 by 1.9
void AddHayBale(const MeshBuilder& mesh, const Pose& pose = {});                              // 2.2 by 1.2
void AddSnowman(const MeshBuilder& mesh, const Pose& pose = {});                              // 3 by 3.9

}  // namespace kb::art

#pragma once

#include "art/mesh/MeshBuilder.h"
#include "art/scenery/Colors.h"

// Each stands on its pose, with its door towards -z.
namespace kb::art {

// 4.6 wide and deep, and 4.8 tall.
void AddHouse(const MeshBuilder& mesh, const Pose& pose = {}, Color wall = Hex(0xD9803F), Color roof = kRoofRed);
// 8 wide and deep, and 6.5 tall.
void AddBarn(const MeshBuilder& mesh, const Pose& pose = {}, Color wall = Hex(0xE2504A), Color roof = Hex(0x6F7BAA));

struct CityBuildingStyle {
    Vec3 size{6, 10, 6};
    Color wall = Hex(0x8E8FD8);
    float storey = 2;       // Also how far apart the windows are.
    float litShare = 0.5f;  // Of the windows.
};
void AddCityBuilding(const MeshBuilder& mesh, Generator& random, const CityBuildingStyle& style = {},
                     const Pose& pose = {});

}  // namespace kb::art

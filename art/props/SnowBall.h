#pragma once

#include "art/mesh/Assembler.h"

namespace kb::art {

// A packed snowball half a unit across, lumpy all over; each game packs its own.
struct SnowBallLook {
    int lumps = 34;
    std::uint64_t seed = 7;  // Where the lumps fall.
    Color shade = Hex(0xE2EFFF);
    float smallestLump = 0.13f;
    float flatness = 0.36f;  // Of a lump, against its width.
    int gameDetail = 60;     // Faces a unit, when it is not a close-up.
};

MeshPtr SnowBallMesh(Detail detail, const SnowBallLook& look = {});

}  // namespace kb::art

#pragma once

#include "art/mesh/Assembler.h"

namespace kb::art {

// A cube of 1.2 that stands on its origin: as part of a larger mesh, or as a child of its own.
void ShapeCrate(const MeshBuilder& mesh);
Object& AddCrate(Object& parent, const ModelOptions& options = {});

}  // namespace kb::art

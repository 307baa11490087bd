#pragma once

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/UnlitPainter.h"

namespace kb::render {

// In clip space, behind everything.
UnlitTriangles SkyGradient(const Camera& camera);
// Of every live trail.
UnlitTriangles TrailRibbons(const Camera& camera);
// A soft spot on the floor under everything that moves, is in view and would cast a shadow.
UnlitTriangles BlobShadows(const DrawList& list, const Frustum& view);

}  // namespace kb::render

#pragma once

#include "engine/scene/Object.h"

namespace kb::art {

// The kestrel's badge and the name, about 880 units wide.
Object& AddLogo(Object& parent, Vec2 position);

}  // namespace kb::art

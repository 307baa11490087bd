#pragma once

#include "engine/scene/Scene.h"

namespace kb::MainMenu {

// The cast, peeking over the line of the canvas that is `edge` units above its centre, and the camera that sees them.
void AddOnlookers(Scene& scene, float edge);

}  // namespace kb::MainMenu

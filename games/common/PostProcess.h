#pragma once

#include "engine/scene/Scene.h"

namespace kb::common {

inline constexpr int kMatchFrameRate = 30;

bool IsLowQualityStored();

// What most games do when they start: 30 frames a second, the post-processing that the stored quality asks for,
// and a line in the log.
void ApplyStoredQuality(Scene& scene);

// Its steps, for the games that take them in another order.
// Medium switches tone mapping off, low the volume's object; any other value switches tone mapping on.
void ApplyStoredPostProcessing(Scene& scene);
// The scene's volume as the log names it.
std::string DescribeVolume(Scene& scene);
void LogQualityAndFrameRate(Scene& scene);

}  // namespace kb::common

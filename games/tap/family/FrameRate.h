#pragma once

#include "engine/base/Time.h"
#include "games/common/PostProcess.h"

namespace kb::tap {

// For the games that run at the platform's own frame rate unless the stored quality is low.
inline void CapFrameRateOnLowQuality() {
    constexpr int kPlatformDefault = -1;
    time::SetTargetFrameRate(common::IsLowQualityStored() ? common::kMatchFrameRate : kPlatformDefault);
}

}  // namespace kb::tap

/*
 * Applies the stored quality level to a scene's first post-processing volume and caps the frame
 * rate. ApplyStoredQuality runs the steps in sequence, and each step looks the volume up again. A
 * scene without a volume is left alone and logs an empty name.
 */
#include "games/common/PostProcess.h"

#include "core/QualityLevel.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/platform/Store.h"
#include "engine/render/Light.h"

namespace kb::common {
namespace {

QualityLevel StoredQuality() {
    // The stored integer is cast unchecked, so callers may see a value outside the enumerators.
    return static_cast<QualityLevel>(store::GetInt("Quality"));
}

Ref<PostProcessVolume> FindVolume(Scene& scene) {
    const auto volumes = scene.FindAll<PostProcessVolume>(true);
    return volumes.empty() ? nullptr : volumes.front();
}

}  // namespace

bool IsLowQualityStored() {
    return StoredQuality() == QualityLevel::Low;
}

void ApplyStoredQuality(Scene& scene) {
    time::SetTargetFrameRate(kMatchFrameRate);
    ApplyStoredPostProcessing(scene);
    // Logged last, so that the line reports the frame rate just set.
    LogQualityAndFrameRate(scene);
}

void ApplyStoredPostProcessing(Scene& scene) {
    const Ref<PostProcessVolume> volume = FindVolume(scene);
    if (!volume) return;
    if (IsLowQualityStored()) {
        volume->object().SetActive(false);
    } else {
        volume->toneMapping = StoredQuality() != QualityLevel::Mid;
    }
}

std::string DescribeVolume(Scene& scene) {
    const Ref<PostProcessVolume> volume = FindVolume(scene);
    return volume ? volume->object().name : "";
}

void LogQualityAndFrameRate(Scene& scene) {
    log::Info("Setting the PP {}, TargetFrameRate : {}", DescribeVolume(scene), time::TargetFrameRate());
}

}  // namespace kb::common

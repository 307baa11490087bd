#pragma once

#include "engine/scene/Component.h"

namespace kb {

struct HeartThrobSettings {
    float scalePercentage = 0;  // The share of its width that it loses.
};

// Narrows and widens again once a second, keeping its height.
class HeartThrob : public ComponentWith<HeartThrobSettings> {
protected:
    void OnStart() override;
};

}  // namespace kb

#pragma once

#include "engine/scene/Component.h"

namespace kb {

struct QPicsSettings {
    Vec3 offsetRot = kZero;
    bool setRot = false;  // Asks for the turn, and is cleared when it has begun.
};

// Centres a picture on its parent, and turns it to the parent's first angles plus `offsetRot`.
class QPics : public ComponentWith<QPicsSettings> {
public:
    Vec3 parentRot = kZero;

protected:
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace kb

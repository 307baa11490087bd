#pragma once

#include "engine/scene/Object.h"

namespace kb::physics {

struct Placement {
    Vec3 position = kZero;
    Quat rotation = kNoRotation;

    bool operator==(const Placement&) const = default;
};

// The way a body went in the last step, within its parent, for drawing it somewhere along that way.
class Track {
public:
    void Begin(const Object& object);
    // After the step's callbacks. A leap they made, such as a wrap round the screen, is not a way to draw.
    void SkipLeap(const Object& object);
    // A move that frame code asked for already keeps time with the frames.
    void End(const Object& object, bool movedByFrame);

    // Whatever has been written since the step is shown as it is.
    Placement Drawn(const Object& object) const;
    void Show(Object& object);
    void Restore(Object& object) const;

private:
    Ref<Object> parent_;
    Placement from_, to_, actual_;
    bool begun_ = false;
};

}  // namespace kb::physics

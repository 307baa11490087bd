#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/tween/Ease.h"

namespace kb {

// Keys are relative to the pose that the part had when its animator woke.
enum class Channel {
    Position,  // Added.
    Rotation,  // Euler angles, turned after its own; they may run past 360.
    Scale,     // Multiplied.
    Visible,   // Switches the part on while x is above one half. It steps from key to key.
};

struct Key {
    float time = 0;
    Vec3 value;
    Ease ease = Ease::InOutSine;  // Of the way to this key.
};

struct Track {
    std::string part;  // An object below the animator's; empty for the animator's own. An absent part is passed over.
    Channel channel = Channel::Position;
    std::vector<Key> keys;
};

// A channel that a clip has no track for rests. One that no clip of the controller has is left to other code.
struct AnimationClip {
    float length = 1;
    bool loop = false;
    std::vector<Track> tracks;
};
using ClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace kb

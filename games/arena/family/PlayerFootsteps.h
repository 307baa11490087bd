#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"

namespace kb::arena {

// Sits with a particle system on a character and, while it is on, leaves a print beside the path each time the
// character has covered `delta`: first on its right, then alternately left and right.
class PlayerFootsteps : public Component {
public:
    bool isActive = false;
    float delta = 1;
    float gap = 0.5f;  // Sideways from the path.

    void ToggleFootsteps(bool toggle) { isActive = toggle; }

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    Ref<ParticleSystem> system;
    Vec3 lastEmit = kZero;  // Where the last print was made; the world origin before the first.
    int dir = 1;            // +1 is the character's right.
};

}  // namespace kb::arena

#pragma once

#include "engine/render/Camera.h"

namespace kb {

// Has the camera on its object keep the depth of each frame in a texture.
class DepthTexture : public Component {
public:
    Ref<Camera> cam;

protected:
    void OnStart() override;
};

}  // namespace kb

/*
 * Switches the depth texture on once, at start, for the camera beside it.
 */
#include "core/decorators/DepthTexture.h"

namespace kb {

void DepthTexture::OnStart() {
    cam = object().Get<Camera>();
    cam->rendersDepthTexture = true;
}

}  // namespace kb

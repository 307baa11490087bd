#pragma once

namespace kb {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InBack,
    OutBack,
    OutBounce,
    OutElastic,
};

// Takes 0 to 0 and 1 to 1.
float Eased(Ease ease, float fraction);

}  // namespace kb

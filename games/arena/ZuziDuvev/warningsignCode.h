#pragma once

#include "engine/scene/Component.h"

namespace kb::ZuziDuvev {

// On a warning sign, which is gone two seconds after it appears.
class warningsignCode : public Component {
public:
    static constexpr float kLifetime = 2;

protected:
    void OnStart() override { object().Destroy(kLifetime); }
};

}  // namespace kb::ZuziDuvev

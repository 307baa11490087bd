#pragma once

#include "engine/scene/Component.h"

namespace kb {

// Gives a component class its one live instance. The class calls ClaimInstance when it wakes.
template <class Self>
class SingleInstance {
public:
    static Ref<Self> Instance() { return _instance; }

protected:
    // While a live instance exists the newcomer destroys its own object, and this returns false.
    bool ClaimInstance() {
        Self& self = static_cast<Self&>(*this);
        if (_instance) {
            self.object().Destroy();
            return false;
        }
        _instance = self;
        return true;
    }

private:
    static inline Ref<Self> _instance;
};

}  // namespace kb

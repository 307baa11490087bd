#pragma once

#include "engine/scene/Component.h"

namespace kb::Rerazadir {

// Fills the celebration with bangs: while the fireworks are on, every frame asks for one more.
class FireworksSound : public Component {
public:
    bool teksefer = false;  // Set, it stays quiet.

protected:
    void OnFrame() override;

private:
    Routine havaifisek();
};

}  // namespace kb::Rerazadir

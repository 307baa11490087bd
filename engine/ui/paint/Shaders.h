#pragma once

#include <map>

#include "engine/render/Gl.h"

namespace kb::ui {

// The canvas's programs, each compiled when it is first needed.
class Shaders {
public:
    void Use(unsigned features);

private:
    std::map<unsigned, gl::Program> programs_;
};

}  // namespace kb::ui

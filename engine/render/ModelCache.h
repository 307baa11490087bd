#pragma once

#include <map>
#include <vector>

#include "engine/render/Model.h"

namespace kb::render {

// Makes a model when its parts are first drawn together, and frees it when one of their meshes has died.
class ModelCache {
public:
    // Valid until the next sweep.
    const Model& Get(const std::vector<Part>& parts);
    // Once a frame. It also frees groupings that have not been seen for a while, as there is no end to those.
    void Sweep();

private:
    struct Entry {
        explicit Entry(const std::vector<Part>& parts) : model(parts) {}

        Model model;
        int idleFrames = 0;
    };

    std::map<std::vector<Part>, Entry> entries_;
};

}  // namespace kb::render

#pragma once

#include <vector>

#include "engine/scene/Scene.h"

namespace kb {

// Reuses the instances of a template. It goes by the name of its object; see Scene::AddPool.
class ObjectPool : public Component {
public:
    explicit ObjectPool(Template recipe) : recipe_(std::move(recipe)) {}

    // An instance, switched on at the template's position and rotation; a new one when none is free.
    Object& Get();
    // Switches it off for reuse. Releasing it twice, or releasing a stranger, does nothing.
    void Release(Object& instance);
    void ReleaseAll();

private:
    struct Member {
        Ref<Object> instance;
        Vec3 position;
        Quat rotation;
        bool handedOut = true;
    };

    Template recipe_;
    std::vector<Member> members_;
};

}  // namespace kb

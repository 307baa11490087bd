#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/anim/AnimatorController.h"

namespace kb {

// The values of the parameters that a controller's conditions name. Flags and triggers are 0 or 1.
class AnimatorParameters {
public:
    explicit AnimatorParameters(const ControllerPtr& controller = {});

    void Set(std::string_view name, float value);
    float Get(std::string_view name) const;
    // True if all of them hold, and then the triggers among them are used up.
    bool Take(const std::vector<Condition>& conditions);

private:
    bool Holds(const Condition& condition) const;

    std::map<std::string, float, std::less<>> values_;
};

}  // namespace kb

#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "engine/input/Action.h"

namespace kb {

class ActionMap : public Tracked {
public:
    explicit ActionMap(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    // Empty when there is none of that name.
    Ref<Action> FindAction(std::string_view name);

    std::deque<Action> actions;

private:
    std::string name_;
};

// Maps of actions, read from JSON.
class ActionAsset {
public:
    // Throws FatalError for a text that is not an action asset.
    static std::shared_ptr<ActionAsset> Parse(std::string_view json);

    const std::string& Name() const { return name_; }
    // Empty when there is none of that name.
    Ref<ActionMap> FindActionMap(std::string_view name);
    // Every action of every map.
    void Enable();
    void Disable();

private:
    std::string name_;
    std::deque<ActionMap> maps_;
};
using ActionAssetPtr = std::shared_ptr<ActionAsset>;

}  // namespace kb

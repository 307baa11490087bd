#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Math.h"

namespace kb {

enum class ActionPhase { Started, Performed, Canceled };

struct ActionContext {
    ActionPhase phase = ActionPhase::Performed;
    Vec2 value;  // A button's is in x.

    bool Performed() const { return phase == ActionPhase::Performed; }
    bool Canceled() const { return phase == ActionPhase::Canceled; }
};

// Something that a player can do, with the keys and other controls that do it. It is silent until enabled.
class Action : public Tracked {
public:
    Event<ActionContext> started;
    Event<ActionContext> performed;
    Event<ActionContext> canceled;

    const std::string& Name() const;
    void Enable();
    void Disable();
};

class ActionMap : public Tracked {
public:
    const std::string& Name() const;
    // Empty when there is none of that name.
    Ref<Action> FindAction(std::string_view name) const;
};

// Maps of actions, read from JSON.
class ActionAsset {
public:
    // Throws FatalError for a text that is not an action asset.
    static std::shared_ptr<ActionAsset> Parse(std::string_view json);

    const std::string& Name() const;
    // Empty when there is none of that name.
    Ref<ActionMap> FindActionMap(std::string_view name) const;
    // Every action of every map.
    void Enable();
    void Disable();
};
using ActionAssetPtr = std::shared_ptr<ActionAsset>;

}  // namespace kb

#pragma once

#include <string>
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

enum class ActionType {
    Button,       // Performed when a control goes down, canceled when it comes up.
    Value,        // The same, and performed again at every change in between.
    PassThrough,  // Performed at every change, and nothing else.
};

enum class Interaction {
    None,
    Press,            // Makes any type a button.
    PressAndRelease,  // The same, and performed once more just before it is canceled.
};

// One control, or the four directions of a composite.
struct Binding {
    struct Control {
        std::string path;      // "<Keyboard>/space"
        Vec2 direction{1, 0};  // What a key adds to the value.
    };

    std::vector<Control> controls;
    Interaction interaction = Interaction::None;
};

// Something that a player can do, with the keys and other controls that do it. It is silent until enabled.
class Action : public Tracked {
public:
    Action(std::string name, ActionType type) : name_(std::move(name)), type_(type) {}
    ~Action() { Disable(); }

    Event<ActionContext> started;
    Event<ActionContext> performed;
    Event<ActionContext> canceled;

    const std::string& Name() const { return name_; }
    std::vector<Binding> bindings;

    bool IsBoundTo(std::string_view path) const;

    // A control that is down already has to come up and go down again to count.
    void Enable();
    void Disable();

    // For the input step.
    void Poll();

private:
    struct Reading {
        Vec2 value;
        Interaction interaction = Interaction::None;
    };

    // Of the binding that is pushed furthest.
    Reading Read() const;

    std::string name_;
    ActionType type_;
    Reading last_;
    bool enabled_ = false;
    bool inProgress_ = false;
};

}  // namespace kb

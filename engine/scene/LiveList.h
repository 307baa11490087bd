#pragma once

#include <vector>

#include "engine/base/Ref.h"

namespace kb {

// The live components of one class, in the order in which they were enabled, for the system that serves them.
// The class joins in OnEnable and leaves in OnDisable.
template <class T>
class LiveList {
public:
    static void Join(T& component) { members_.push_back(&component); }
    static void Leave(T& component) { std::erase(members_, &component); }

    // For a walk that calls no game code.
    static const std::vector<T*>& All() { return members_; }
    // For a walk during which members may come and go.
    static std::vector<Ref<T>> Snapshot() { return {members_.begin(), members_.end()}; }

private:
    static inline std::vector<T*> members_;
};

}  // namespace kb

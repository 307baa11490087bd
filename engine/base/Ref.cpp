/*
 * Tells whether an object still lives without touching its memory, by comparing a handle's
 * generation with the one in a shared table. Construction takes a slot; destruction raises its
 * generation and frees it for reuse. There is no lock, so tracked objects and handles belong on
 * one thread.
 */
#include "engine/base/Ref.h"

#include <fmt/core.h>

#include <stdexcept>
#include <string_view>
#include <vector>

namespace kb {
namespace {

struct Lives {
    std::vector<std::uint32_t> generations{1};  // Slot 0 is never handed out, so the default LifeId is dead.
    std::vector<std::uint32_t> freeSlots;
};

Lives& AllLives() {
    static Lives lives;
    return lives;
}

}  // namespace

bool LifeId::IsAlive() const {
    return AllLives().generations[slot] == generation;
}

Tracked::Tracked() {
    Lives& lives = AllLives();
    if (lives.freeSlots.empty()) {
        // The new slot's index is the table's size before it grows, so this comes first.
        lives.freeSlots.push_back(static_cast<std::uint32_t>(lives.generations.size()));
        lives.generations.push_back(1);
    }
    life_ = {lives.freeSlots.back(), lives.generations[lives.freeSlots.back()]};
    lives.freeSlots.pop_back();
}

Tracked::~Tracked() {
    Lives& lives = AllLives();
    // If slot 3 dies at generation 1, its next owner gets 2, and old handles stay dead.
    ++lives.generations[life_.slot];
    lives.freeSlots.push_back(life_.slot);
}

std::size_t Tracked::LiveCount() {
    const Lives& lives = AllLives();
    return lives.generations.size() - 1 - lives.freeSlots.size();
}

void ThrowDeadRef(const char* where, bool wasSet) {
    std::string_view type = where;
    type = type.substr(type.rfind("T = ") + 4);
    type.remove_suffix(1);
    throw std::logic_error(fmt::format("followed {} reference to {}", wasSet ? "a dead" : "an empty", type));
}

}  // namespace kb

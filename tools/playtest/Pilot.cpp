/*
 * Drives a pilot through each frame and keeps the table of game kits by build index. Brief must
 * come before Update, which needs the fingers it hands over.
 */
#include "tools/playtest/Pilot.h"

namespace kb::playtest {
namespace {

// Made on first use, so Registration objects in other files can fill it during static
// initialisation, in whatever order they run.
std::map<int, GameKit>& Kits() {
    static std::map<int, GameKit> kits;
    return kits;
}

}  // namespace

void Pilot::Brief(const Briefing& briefing) {
    briefing_ = briefing;
    dice_ = Generator(briefing.seed);
    OnStart();
}

void Pilot::Update() {
    if (Status() == "Pause") return OnPause();
    if (IsOver()) return fingers().LiftAll();
    Look();
    for (int seat = 0; seat < PlayerCount(); ++seat) Play(seat);
}

bool Pilot::Reacts(int seat, float seconds) {
    if (time::Now() < nextReaction_.at(seat)) return false;
    // The spread turns 0.2 s into 0.14 to 0.26 s.
    nextReaction_[seat] = time::Now() + seconds * dice_.Float(0.7f, 1.3f);
    return true;
}

Registration::Registration(GameKit kit) {
    const int game = kit.game;
    Kits()[game] = std::move(kit);
}

const GameKit& KitOf(int game) {
    const auto found = Kits().find(game);
    if (found == Kits().end()) throw std::runtime_error(fmt::format("game {} has no pilot in this build", game));
    return found->second;
}

}  // namespace kb::playtest

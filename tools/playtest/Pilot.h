#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "tools/playtest/Fingers.h"
#include "tools/playtest/Sight.h"

namespace kb::playtest {

inline constexpr float kReactionTime = 0.2f;

struct Briefing {
    Fingers* fingers = nullptr;
    int players = 0;
    std::optional<int> favoured;  // From 0.
    std::uint64_t seed = 1;
};

// Plays every seat of one game. It may look at anything, but acts only with its fingers and draws only from its own
// dice. A new one is made for each load of the scene, after the scene's first frame. Seats count from 0.
class Pilot {
public:
    virtual ~Pilot() = default;

    // Whether the match has reached its last panel.
    virtual bool IsOver() const { return ShowsEndPanel(); }

    // For the driver.
    void Brief(const Briefing& briefing);
    void Update();

protected:
    virtual void OnStart() {}
    // In every frame, countdowns and celebrations included: once, and then for each seat in play.
    virtual void Look() {}
    virtual void Play(int seat) = 0;
    // Instead of those two while the game is paused.
    virtual void OnPause() { fingers().LiftAll(); }

    Scene& scene() const { return scenes::Active(); }
    Fingers& fingers() const { return *briefing_.fingers; }
    Generator& dice() { return dice_; }
    int PlayerCount() const { return briefing_.players; }
    // False for a seat that is to play badly, because another is favoured.
    bool Tries(int seat) const { return briefing_.favoured.value_or(seat) == seat; }
    // True about once in so many seconds. The fingers carry on meanwhile, so `if (!Reacts(seat)) return;` makes a
    // seat as slow as a person.
    bool Reacts(int seat, float seconds = kReactionTime);

private:
    Briefing briefing_;
    Generator dice_;
    PerSeat<double> nextReaction_{};
};

// Something seen late: tell it in every frame how things are, and it answers how they were a moment ago.
template <class T>
class Delayed {
public:
    T operator()(T current, float seconds = kReactionTime) {
        seen_.emplace_back(time::Now(), std::move(current));
        while (seen_.size() > 1 && seen_[1].first <= time::Now() - seconds) seen_.pop_front();
        return seen_.front().second;
    }

private:
    std::deque<std::pair<double, T>> seen_;
};

// What the tool knows of one game.
struct GameKit {
    int game = 0;  // Its build index.
    std::function<std::unique_ptr<Pilot>()> pilot;
    // Builds a posed close-up, with its camera and light, for a 4:3 picture that is taken after half a second.
    std::function<void(Scene&)> icon;
};

template <class T>
std::unique_ptr<Pilot> Make() {
    return std::make_unique<T>();
}

// Each file in pilots/ ends with a line like
//     const Registration registration({.game = 7, .pilot = Make<SnowFightPilot>, .icon = BuildIcon});
struct Registration {
    explicit Registration(GameKit kit);
};

// Throws for a game that has none.
const GameKit& KitOf(int game);

}  // namespace kb::playtest

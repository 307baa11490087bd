/*
 * Plays whole matches with the pilot and keeps a Moment for each frame, from which the busy times
 * and a winner's time out of view are worked out afterwards. With pictures it takes three runs: a
 * rehearsal gives the times, a second run is paused for one picture, and the last is filmed at
 * those times. This relies on equal settings leading to equal matches, so the hashes of the
 * rehearsal and the filmed run are compared.
 */
#include "tools/playtest/commands/Match.h"

#include <cstring>

#include "engine/base/Log.h"
#include "engine/platform/Store.h"
#include "tools/picture/Png.h"

namespace kb::playtest {
namespace {

constexpr float kLongestMatch = 600;
constexpr float kPanelTime = 0.8f;  // By then a panel has finished opening.

// FNV-1a, a word at a time, over the pose of every active object.
class PoseHash {
public:
    // Order counts: the same poses met in another order give another hash. Matrices are taken bit
    // for bit, so even a difference too small to show on screen changes the value.
    void Add(const Scene& scene) {
        for (const auto& object : scene.Objects()) {
            if (!object->IsActive()) continue;
            const Mat4& pose = object->WorldMatrix();
            std::array<std::uint32_t, 16> words;
            std::memcpy(words.data(), &pose, sizeof words);
            for (const std::uint32_t word : words) value_ = (value_ ^ word) * 0x100000001B3u;
        }
        // A product carries only upwards, so without this fold the high bits would never reach the
        // low ones.
        value_ ^= value_ >> 32;
    }

    std::uint64_t Value() const { return value_; }

private:
    std::uint64_t value_ = 0xCBF29CE484222325u;
};

bool IsBeyondAnEdge(Vec2 viewport) {
    return viewport.x < 0 || viewport.x > 1 || viewport.y < 0 || viewport.y > 1;
}

// Empty until the match is decided. A winner that is not drawn is left out, so this can be shorter
// than the list of winners.
std::vector<Vec2> WinnersSeen(const Driver& driver) {
    std::vector<Vec2> seen;
    for (const int seat : driver.Winners().value_or(std::vector<int>{})) {
        if (const std::optional<render::Bounds> box = WhereSeatIsSeen(seat)) seen.emplace_back(box->Centre());
    }
    return seen;
}

// From the open pop-up on. `afterFrame` is called for each frame of the match.
MatchResult Play(Driver& driver, const MatchPlan& plan, const std::function<void()>& afterFrame) {
    driver.ChoosePlayers(plan.game, plan.players);
    driver.PilotOn(plan.favoured);
    // Drops what sounded before the match, which would otherwise count for its first frame.
    driver.TakeSounds();

    MatchResult result;
    PoseHash hash;
    const int loads = driver.SceneLoads();
    while (!result.ended && driver.SceneSeconds() < kLongestMatch) {
        driver.RunFrames();
        if (driver.SceneLoads() != loads) throw std::runtime_error("the scene was left in mid-match");
        hash.Add(driver.scene());
        result.moments.push_back({.seconds = driver.SceneSeconds(),
                                  .isPlay = !driver.Winners() && Status() == "Play",
                                  .isDecided = driver.Winners().has_value(),
                                  .sounds = static_cast<int>(driver.TakeSounds().size()),
                                  .winnersSeen = WinnersSeen(driver)});
        result.ended = driver.IsOver();
        if (afterFrame) afterFrame();
    }
    result.winners = driver.Winners();
    result.seconds = driver.SceneSeconds();
    result.hash = hash.Value();
    result.errors = driver.Errors();
    return result;
}

// Puts the store back as it was, so that the next run starts from the same settings.
class StoreKeeper {
public:
    // Runs on an exception too. Declare the keeper before the driver, as PausePicture does: locals
    // die in reverse order, so the store is put back after the driver has gone.
    ~StoreKeeper() { store::FromText(text_); }

private:
    std::string text_ = store::ToText();
};

struct Shot {
    const char* name;
    float seconds;
};

// If play begins at 2 s, is decided at 42 and ends at 50, action is sought from 8 to 18 and from
// 22 to 36, and the celebration is taken at 48. A match never decided counts as decided at its
// end.
std::vector<Shot> ChooseShots(const MatchResult& match) {
    const auto firstTime = [&](bool Moment::*flag, float otherwise) {
        const auto found = std::find_if(match.moments.begin(), match.moments.end(), std::mem_fn(flag));
        return found == match.moments.end() ? otherwise : found->seconds;
    };
    const float begun = firstTime(&Moment::isPlay, 0);
    const float decided = firstTime(&Moment::isDecided, match.seconds);
    const auto action = [&](float from, float to) {
        return BusiestTime(match.moments, Lerp(begun, decided, from), Lerp(begun, decided, to), 0.4f);
    };
    return {{"2-start", std::min(0.6f, match.seconds)},
            {"3-play", action(0.15f, 0.4f)},
            {"4-play", action(0.5f, 0.85f)},
            {"6-celebration", Lerp(decided, match.seconds, 0.75f)}};
}

// A run of its own, as a pause would shift the later frames of the filmed match. Only this copy of
// the settings loses its store file.
Picture PausePicture(DriverSettings settings, const MatchPlan& plan, float seconds) {
    const StoreKeeper keeper;
    settings.storeFile = nullptr;
    Driver driver(settings);
    driver.Launch(plan.game, plan.players);
    driver.PilotOn(plan.favoured);
    driver.RunUntil([&] { return driver.SceneSeconds() >= seconds && Status() == "Play"; }, kLongestMatch);
    driver.PilotOff();
    driver.PressBack();
    driver.RunFor(kPanelTime);
    return driver.TakePicture();
}

}  // namespace

MatchResult PlayMatch(const DriverSettings& settings, const MatchPlan& plan) {
    Driver driver(settings);
    driver.OpenPopup(plan.game);
    return Play(driver, plan, {});
}

MatchResult Rehearse(DriverSettings settings, const MatchPlan& plan) {
    const StoreKeeper keeper;
    settings.storeFile = nullptr;
    return PlayMatch(settings, plan);
}

MatchResult PlayMatchWithShots(const DriverSettings& settings, const MatchPlan& plan, const std::string& directory) {
    const auto save = [&](const Picture& picture, std::string_view name) {
        SavePng(picture, fmt::format("{}/{}.png", directory, name));
    };
    const MatchResult rehearsal = Rehearse(settings, plan);
    std::vector<Shot> shots = ChooseShots(rehearsal);
    save(PausePicture(settings, plan, shots[1].seconds), "5-pause");

    Driver driver(settings);
    driver.OpenPopup(plan.game);
    save(driver.TakePicture(), "1-popup");
    MatchResult result = Play(driver, plan, [&] {
        const auto isDue = [&](const Shot& shot) { return driver.SceneSeconds() >= shot.seconds; };
        // A time between two frames is taken at the later one. Due shots are erased after the
        // loop, as erasing inside it would upset the iteration, and so each is saved once.
        for (const Shot& shot : shots) {
            if (isDue(shot)) save(driver.TakePicture(), shot.name);
        }
        std::erase_if(shots, isDue);
    });
    driver.RunFor(kPanelTime);
    save(driver.TakePicture(), "7-end");

    if (result.hash != rehearsal.hash) {
        log::Error("the match went differently the second time: something outlives the engine, or drawing changes it");
    }
    result.errors = driver.Errors();
    return result;
}

std::optional<OutOfSight> WinnerOutOfSight(const std::vector<Moment>& moments) {
    // A frame in which no winner is drawn counts as in sight, and so ends a stretch.
    const auto isOut = [](const Moment& moment) {
        return std::any_of(moment.winnersSeen.begin(), moment.winnersSeen.end(), IsBeyondAnEdge);
    };
    std::optional<OutOfSight> longest;
    for (auto begin = moments.begin(); begin != moments.end();) {
        begin = std::find_if(begin, moments.end(), isOut);
        if (begin == moments.end()) break;
        const auto end = std::find_if_not(begin, moments.end(), isOut);
        const OutOfSight stretch{.from = begin->seconds,
                                 .to = (end == moments.end() ? moments.back() : *end).seconds,
                                 .seen = begin->winnersSeen};
        if (!longest || stretch.to - stretch.from > longest->to - longest->from) longest = stretch;
        begin = end;
    }
    return longest;
}

float BusiestTime(const std::vector<Moment>& moments, float from, float to, float stretch) {
    float busiest = (from + to) / 2;
    // Below any real score, so that even silent play beats the midpoint, which is returned only
    // when no frame of play lies between the two times.
    float most = -1;
    for (auto end = moments.begin(); end != moments.end() && end->seconds <= to; ++end) {
        if (end->seconds < from || !end->isPlay) continue;
        float action = 0;
        // With a stretch of 0.4 s, a sound 0.2 s before the end weighs 1.5, one 0.1 s before it
        // weighs 1, and one at the end itself 0.5.
        for (auto moment = end; moment != moments.begin() && moment->seconds > end->seconds - stretch; --moment) {
            // A sound counts most in the middle of the stretch, so that what made it has had time to show.
            const float weight = 1.5f - std::abs(2 * (end->seconds - moment->seconds) / stretch - 1);
            action += weight * static_cast<float>(std::min(moment->sounds, 2));
        }
        if (action > most) std::tie(most, busiest) = std::pair(action, end->seconds);
    }
    return busiest;
}

}  // namespace kb::playtest

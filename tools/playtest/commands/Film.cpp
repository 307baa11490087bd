/*
 * Makes a game's icon and its preview clip, drawn at double size and averaged down by Halved. The
 * icon is one picture of a posed scene. The clip takes two runs: a rehearsal finds the busiest
 * stretch, then a second driver plays up to that point and collects the frames.
 */
#include "tools/playtest/commands/Film.h"

#include "tools/picture/Png.h"
#include "tools/picture/Theora.h"
#include "tools/playtest/commands/Match.h"

namespace kb::playtest {
namespace {

constexpr glm::ivec2 kIconSize{400, 300};
constexpr float kIconDelay = 0.5f;
constexpr glm::ivec2 kClipSize{480, 270};
constexpr int kClipSeconds = 6;
constexpr int kClipRate = 30;
constexpr std::size_t kMostClipBytes = 370'000;

// Everything is drawn at twice its size, for smooth edges.
Picture Halved(const Picture& large) {
    Picture small{large.width / 2, large.height / 2};
    const int row = large.width * 4;
    for (int y = 0; y < small.height; ++y) {
        for (int i = 0; i < small.width * 4; ++i) {
            // i / 4 is the pixel and i % 4 the channel: i = 6 is channel 2 of pixel 1, which
            // starts 8 bytes into the large row.
            const std::uint8_t* byte = &large.pixels[2 * y * row + i / 4 * 8 + i % 4];
            // The 2 rounds to the nearest value: 10, 10, 11 and 11 add up to 42, and 44 / 4 gives
            // 11.
            small.pixels.push_back((byte[0] + byte[4] + byte[row] + byte[row + 4] + 2) / 4);
        }
    }
    return small;
}

// From the first part of the match, when most players are still in it.
float ClipStart(const MatchResult& match) {
    const auto play = std::find_if(match.moments.begin(), match.moments.end(), std::mem_fn(&Moment::isPlay));
    if (play == match.moments.end()) throw std::runtime_error("the game does not get to its play");
    const float earliestEnd = play->seconds + kClipSeconds;
    // With play from 5 s in a match of 60 s, the clip ends between 11 and 36 s. In a match of 12
    // s, 60% is only 7.2 s, so both limits are 11.
    const float latestEnd = std::max(earliestEnd, match.seconds * 0.6f);
    return BusiestTime(match.moments, earliestEnd, latestEnd, kClipSeconds) - kClipSeconds;
}

}  // namespace

void FilmIcon(DriverSettings settings, int game, const std::string& path) {
    if (!KitOf(game).icon) throw std::runtime_error(fmt::format("game {} has no icon scene", game));
    settings.size = kIconSize * 2;
    Driver driver(settings, {{0, "Icon", KitOf(game).icon}});
    driver.RunFor(kIconDelay);
    SavePng(Halved(driver.TakePicture()), path);
}

void FilmPreview(DriverSettings settings, int game, const std::string& path) {
    settings.size = kClipSize * 2;
    // The second run has to play out like the rehearsal for this time to fit, so both start from
    // the same settings.
    const float start = ClipStart(Rehearse(settings, {.game = game}));

    Driver driver(settings);
    driver.Launch(game, kSeats);
    driver.PilotOn();
    // start counts from the scene's load, and some of that time has already passed.
    driver.RunFor(start - driver.SceneSeconds());

    std::vector<Picture> frames;
    while (std::ssize(frames) < kClipSeconds * kClipRate) {
        driver.RunFrame(time::TargetFrameDuration(), [&] {
            // Picture 45 is due 1.5 s after the start. Frames that come before the next due time
            // are not kept.
            const float due = start + static_cast<float>(frames.size()) / kClipRate;
            if (driver.SceneSeconds() >= due) frames.push_back(Halved(driver.TakePicture()));
        });
    }
    SaveTheora(frames, kClipRate, kMostClipBytes, path);
}

}  // namespace kb::playtest

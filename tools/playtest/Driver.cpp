/*
 * Steps the app one frame at a time and records what happens in it. Whatever lets time pass here
 * ends in RunFrame, where the pilot moves first, then the fingers, the engine and the store file.
 * Subscriptions made before the engine starts collect sounds, winners and scene loads, and each
 * load clears what belonged to the scene before. Drawing stands apart from this and needs a window
 * only once it is asked for.
 */
#include "tools/playtest/Driver.h"

#include "core/GameSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Store.h"
#include "engine/platform/desktop/StoreFile.h"
#include "games/common/MatchState.h"

namespace kb::playtest {
namespace {

// The pointer id that Tap uses, too large to meet ids that count up from 0.
constexpr std::int64_t kTappingPointer = std::int64_t{1} << 41;

// As if it had been chosen in the menu on an earlier day. A first start is always on high.
void StoreQuality(render::Quality quality) {
    using render::Quality;
    // A first start would override medium or low, so the store is marked as one from an earlier
    // day.
    if (quality != Quality::High) store::SetInt("attentionMesage", 1);
    // On a first start high comes by itself and nothing needs storing. On a later one an older
    // choice has to be overwritten.
    if (!store::Has("attentionMesage")) return;
    store::SetInt("GrafikAyar", quality == Quality::High ? 0 : quality == Quality::Medium ? 1 : 2);
}

}  // namespace

Driver::Driver(const DriverSettings& settings, std::vector<SceneEntry> scenes)
    : settings_(settings), errorsBefore_(log::ErrorCount()) {
    if (settings.quality) StoreQuality(*settings.quality);
    render::quality = settings.quality.value_or(render::Quality::High);
    Resize(settings.size);
    // Comes before the engine is built, so that its first scene is already heard loading.
    Listen();
    engine_.emplace(std::move(scenes), settings.seed);
}

void Driver::Listen() {
    subscriptions_.push_back(scenes::onSceneLoaded.Subscribe([this](int) { OnSceneLoaded(); }));
    subscriptions_.push_back(MatchState::onDecided.Subscribe([this](const std::vector<int>& seats) {
        // Only the first announcement counts, until another scene is loaded.
        if (!winners_) winners_ = seats;
    }));
    subscriptions_.push_back(audio::onPlayed.Subscribe([this](const AudioClip& clip, float volume) {
        if (!clip.IsMusic()) sounds_.push_back({time::SinceSceneLoad(), clip.label, volume});
    }));
}

void Driver::OnSceneLoaded() {
    ++sceneLoads_;
    sceneLoadedAt_ = time::UnscaledNow();
    winners_.reset();
    pilot_.reset();
    // No touch may reach from the old scene into the new one.
    fingers_.LiftAll();
}

void Driver::RunFrames(int count) {
    for (int i = 0; i < count; ++i) RunFrame(time::TargetFrameDuration());
}

void Driver::RunFor(float seconds) {
    RunUntil([] { return false; }, seconds);
}

bool Driver::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The margin keeps rounding from costing an extra frame when the frames add up to almost
    // exactly the time asked for. With 0 seconds no frame runs, and the condition is still asked
    // once.
    const double end = time::UnscaledNow() + seconds - 1e-5;
    while (!condition()) {
        if (time::UnscaledNow() >= end) return false;
        RunFrames();
    }
    return true;
}

void Driver::RunFrame(float seconds, const std::function<void()>& draw) {
    // Right after a load SceneSeconds is 0, so the scene gets its first frame before the pilot
    // looks at it. Moving the pilot and fingers before the engine lets their input count in this
    // same frame.
    if (pilotIsOn_ && scenes::ActiveIndex() != kMenuScene && SceneSeconds() > 0) RunPilot();
    fingers_.Update(seconds);
    engine_->Frame(seconds, draw);
    if (settings_.storeFile) settings_.storeFile->Update(seconds);
    onFrameDone.Raise();
}

void Driver::RunPilot() {
    if (!pilot_) {
        // Made on the first piloted frame of a scene, when the number of players is settled. With
        // seed 1 and three loads, its own seed is 3 * 4294967296 + 1 = 12884901889.
        pilot_ = KitOf(scenes::ActiveIndex()).pilot();
        // Its dice must not repeat the game's, nor those of the match before.
        pilot_->Brief({.fingers = &fingers_,
                       .players = GameSettings::Instance()->chosenPlayerCount,
                       .favoured = favoured_,
                       .seed = settings_.seed + (static_cast<std::uint64_t>(sceneLoads_) << 32)});
    }
    pilot_->Update();
}

void Driver::PilotOn(std::optional<int> favoured) {
    pilotIsOn_ = true;
    favoured_ = favoured;
    // The next piloted frame briefs a new pilot, which then knows the new favourite.
    pilot_.reset();
}

void Driver::PilotOff() {
    pilotIsOn_ = false;
    fingers_.LiftAll();
}

void Driver::Tap(std::string_view button) {
    const Ref<ui::Button> found = FindButton(button);
    if (!found) throw std::runtime_error(fmt::format("there is no button \"{}\" to tap", button));
    input::PointerDown(kTappingPointer, CentreOf(*found));
    // Press and release fall into separate frames, so the app sees the button held. The button may
    // be gone after this one, which is why `found` is asked again.
    RunFrames();
    // A panel that is still growing takes its buttons along.
    if (found) input::PointerMove(kTappingPointer, CentreOf(*found));
    // Sent even if the button has gone, or the pointer would stay down.
    input::PointerUp(kTappingPointer);
    RunFrames();
}

void Driver::PressBack() {
    for (const bool down : {true, false}) {
        input::KeyChanged("Escape", down);
        RunFrames();
    }
}

void Driver::Resize(glm::ivec2 size) {
    settings_.size = size;
    // There is no window before the first Draw, which then opens it in the size kept above.
    if (window_) window_->Resize(size.x, size.y);
    screen::SetWindowSize(size.x, size.y);
}

DrawStats Driver::Draw() {
    if (!renderer_) {
        // The window comes before the renderer that draws into it. The order of the members also
        // destroys the renderer first.
        window_.emplace(WindowSettings{.width = settings_.size.x, .height = settings_.size.y, .offscreen = true});
        renderer_.emplace();
    }
    const DrawStats stats = renderer_->Draw(scene());
    renderer_->Finish();
    return stats;
}

Picture Driver::TakePicture() {
    Draw();
    return renderer_->ReadPixels();
}

int Driver::Errors() const {
    // The log counts on through the whole process, so earlier errors are taken off.
    return log::ErrorCount() - errorsBefore_;
}

}  // namespace kb::playtest

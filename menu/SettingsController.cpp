/*
 * Keeps the graphics quality and the two volumes in step between the controls, the running game
 * and the store. Quality goes from the selector's index through kStops to a QualityLevel, which
 * Apply looks up in UrpAssets. Volumes go from a slider to GameSettings and the store, and music
 * also goes straight to the playing source, so SoundController must have claimed its instance
 * first.
 */
#include "menu/SettingsController.h"

#include <algorithm>

#include "core/GameSettings.h"
#include "core/PlayerPrefConstants.h"
#include "engine/base/Log.h"
#include "engine/platform/Store.h"
#include "engine/render/Quality.h"
#include "menu/SoundController.h"

namespace kb::MainMenu {
namespace {

constexpr std::string_view kQualityKey = "Quality";
constexpr std::string_view kChoiceKey = "GrafikAyar";  // Counts down from the selector's high end.
constexpr std::string_view kVolumesSetKey = "musicTimeGiris";

struct Pipeline {
    const char* name;
    const char* label;
    render::Quality quality;
};

// By QualityLevel.
constexpr Pipeline UrpAssets[] = {
    {"Balanced", "MEDIUM", render::Quality::Medium},
    {"Finest", "HIGH", render::Quality::High},
    {"Fastest", "LOW", render::Quality::Low},
};

struct SelectorStop {
    QualityLevel level;
    const char* logLine;
};

// In the selector's order, low to high, which differs from the order of UrpAssets. An index into
// one table must not be used in the other.
constexpr SelectorStop kStops[] = {
    {QualityLevel::Low, "low"}, {QualityLevel::Mid, "MEDIUM"}, {QualityLevel::High, "HIGH"}};
constexpr int kHighStop = 2;

float StoredVolume(std::string_view key) {
    return store::GetFloatWithin(key, 0, 1);
}

}  // namespace

void SettingsController::OnEnable() {
    if (!store::Has(kQualityKey)) store::SetInt(kQualityKey, static_cast<int>(QualityLevel::Mid));
}

void SettingsController::RestoreQuality(bool isFirstStart) {
    const int choice = isFirstStart ? 0 : store::GetInt(kChoiceKey);
    // A stored 2 gives stop 0 (low) and 1 gives stop 1 (medium). Anything else, including 0 and
    // the first start, gives stop 2 (high).
    currentSettingsIndex = choice == 1 || choice == 2 ? kHighStop - choice : kHighStop;
    Apply(kStops[currentSettingsIndex].level);
}

void SettingsController::MoveSelector(int step) {
    PlayEffect(FXClips::game_quality_arrows);
    // The selector stops at its ends instead of wrapping. A step past an end still plays the sound
    // and stores the same choice again.
    currentSettingsIndex = std::clamp(currentSettingsIndex + step, 0, kHighStop);
    const SelectorStop& stop = kStops[currentSettingsIndex];
    Apply(stop.level);
    store::SetInt(kChoiceKey, kHighStop - currentSettingsIndex);
    log::Info("{}", stop.logLine);
}

void SettingsController::Apply(QualityLevel quality) {
    const int level = static_cast<int>(quality);
    const Pipeline& pipeline = UrpAssets[level];
    render::quality = pipeline.quality;
    // Records the level in use. The selector's own choice has a separate key, which MoveSelector
    // writes.
    store::SetInt(kQualityKey, level);
    setttingText->text = setttingText2->text = pipeline.label;
    logText->text = fmt::format("Q Setting:  {}   Q Level:{}", pipeline.name, level);
}

void SettingsController::RestoreVolumes() {
    GameSettings& settings = *GameSettings::Instance();
    settings.mainGameVolume = StoredVolume(PlayerPrefConstants::mainGameVolume);
    // Set before the handler is bound, so restoring a value doesn't run the handler that writes it
    // back to the store.
    mainVolumeSlider->SetValue(settings.mainGameVolume);
    mainVolumeSlider->onValueChanged.Bind(*this, [this](float) { VolumeSliderChanged(); });

    settings.mainMusicVolume = StoredVolume(PlayerPrefConstants::mainMusicVolume);
    mainMusicSlider->SetValue(settings.mainMusicVolume);
    mainMusicSlider->onValueChanged.Bind(*this, [this](float) { MusicSliderChanged(); });
    SoundController::Instance()->SetMusicVolume(mainMusicSlider->Value());

    // The key marks that the starting volumes were once given, so later starts keep the player's
    // own. By now the handlers are bound to receive the changes below.
    if (store::GetInt(kVolumesSetKey) == 1) return;
    store::SetInt(kVolumesSetKey, 1);
    mainMusicSlider->SetValue(0.04f);
    mainVolumeSlider->SetValue(0.5f);
}

void SettingsController::VolumeSliderChanged() {
    GameSettings& settings = *GameSettings::Instance();
    settings.mainGameVolume = mainVolumeSlider->Value();
    settings.SetPlayerPrefValue(PlayerPrefConstants::mainGameVolume, settings.mainGameVolume);
}

void SettingsController::MusicSliderChanged() {
    GameSettings& settings = *GameSettings::Instance();
    settings.mainMusicVolume = mainMusicSlider->Value();
    settings.SetPlayerPrefValue(PlayerPrefConstants::mainMusicVolume, settings.mainMusicVolume);
    SoundController::Instance()->SetMusicVolume(settings.mainMusicVolume);
}

}  // namespace kb::MainMenu

#pragma once

#include "core/QualityLevel.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"

namespace kb::MainMenu {

// The half of the menu's GUIController that keeps the graphics quality and the two volumes.
class SettingsController : public Component {
public:
    Ref<ui::Slider> mainVolumeSlider;
    Ref<ui::Slider> mainMusicSlider;
    Ref<ui::Text> setttingText, setttingText2;  // The selected level, and its shadow.
    Ref<ui::Text> logText;

    // These apply a level without moving the selector, so it lasts only until the menu starts again.
    void onClickHighSettings() { Apply(QualityLevel::High); }
    void onClickMediumSettings() { Apply(QualityLevel::Mid); }
    void onClickLowSettings() { Apply(QualityLevel::Low); }
    void onClickPrevSettings() { MoveSelector(-1); }
    void onClickNextSettings() { MoveSelector(1); }

    void VolumeSliderChanged();
    void MusicSliderChanged();

protected:
    void OnEnable() override;

    void RestoreQuality(bool isFirstStart);
    void RestoreVolumes();

private:
    void Apply(QualityLevel quality);
    void MoveSelector(int step);

    int currentSettingsIndex = 0;  // The selector: 0 low, 1 medium, 2 high.
};

}  // namespace kb::MainMenu

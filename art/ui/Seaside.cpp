/*
 * Paints the sky, then the clouds, then three bands of waves from back to front, since what is
 * added later lies on top. Clouds and waves sway by the same endless tween.
 */
#include "art/ui/Seaside.h"

#include "art/ui/Widgets.h"
#include "engine/tween/Tween.h"

namespace kb::art {
namespace {

// The sign of the distance sets the way it starts: a cloud at 450 with a drift of 30 sways between
// 450 and 480.
void Drift(Object& element, float distance, float seconds) {
    tween::LocalMoveX(element, element.LocalPosition().x + distance, seconds)
        .SetEase(Ease::InOutSine)
        .SetLoops(kForever, LoopType::Yoyo);
}

void AddCloud(Object& parent, Vec2 position, float width, float drift) {
    Object& cloud = ui::AddElement(parent, "Cloud", position, {.size = {width, width / 2}, .anchor = ui::anchor::kTop});
    cloud.Add<ui::Image>({.sprite = {"sprites/menu-cloud.png"}});
    Drift(cloud, drift, 9);
}

void AddWave(Object& parent, float top, Color color, float drift, float seconds) {
    constexpr Vec2 kTile{126, 80};
    // The wave is wider than its parent by 100 at either side, so a drift of 80 bares no end. With
    // a top of 150 it reaches down to 70, behind the next wave's top at 104.
    Object& wave = ui::AddElement(parent, "Wave", {0, top - kTile.y / 2},
                                  {.size = {200, kTile.y}, .anchor = ui::anchor::kBottom, .stretch = {1, 0}});
    wave.Add<ui::Image>({.sprite = {"sprites/menu-wave.png"}, .tileSize = kTile}).color = color;
    Drift(wave, drift, seconds);
}

}  // namespace

void AddSeaside(Object& parent) {
    ui::AddCover(parent, "Sky").Add<ui::Image>({.gradient = ui::Gradient{Hex(0x41C1EF), Hex(0x2B78D0)}});
    AddCloud(parent, {-920, -58}, 140, 40);
    AddCloud(parent, {-470, -32}, 84, -30);
    AddCloud(parent, {450, -36}, 92, 30);
    AddCloud(parent, {770, -30}, 92, -40);
    AddWave(parent, 150, Hex(0x2A62C0), 60, 4.2f);
    AddWave(parent, 104, Hex(0x244FA8), -70, 3.4f);
    AddWave(parent, 56, Hex(0x1E3E8E), 80, 2.8f);
}

}  // namespace kb::art

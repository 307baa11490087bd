/*
 * Sets four waving characters behind the menu, with a light and a camera whose scale follows the
 * canvas so that they stay in place against it.
 */
#include "menu/Onlookers.h"

#include "art/cast/Character.h"
#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/ui/Canvas.h"

namespace kb::MainMenu {
namespace {

constexpr float kCanvasUnitsPerUnit = 96;
constexpr float kHiddenHeight = 0.5f;  // Legs and belly.

// Keeps the world in register with the canvas, whatever the window's shape.
class CanvasCamera : public Camera {
protected:
    // The orthographic size is half the height of the view: a canvas 1080 units high gives 1080 /
    // 2 / 96 = 5.625.
    void OnLateFrame() override { orthographicSize = ui::CanvasSize().y / 2 / kCanvasUnitsPerUnit; }
};

// They take turns to wave.
class Greeting : public Component {
public:
    explicit Greeting(float delay) : delay_(delay) {}

protected:
    void OnStart() override { StartRoutine(WaveNowAndThen()); }

private:
    Routine WaveNowAndThen() {
        co_await Seconds(delay_);
        // A cycle lasts 2.4 + 3.6 = 6 seconds, and the delays of 0, 1.5, 3 and 4.5 seconds spread
        // the four evenly over it.
        for (bool waves = true;; waves = !waves) {
            object().Get<Animator>()->SetBool("waves", waves);
            co_await Seconds(waves ? 2.4f : 3.6f);
        }
    }

    float delay_;
};

}  // namespace

void AddOnlookers(Scene& scene, float edge) {
    scene.Add("Camera", {.position = {0, 0, -20}}).Add<CanvasCamera>().orthographic = true;
    // An edge of 192 is 2 world units up, so the row stands at 1.5.
    Object& row = scene.Add("Onlookers", {.position = {0, edge / kCanvasUnitsPerUnit - kHiddenHeight, 0}});
    row.Add<Daylight>({.towardSun = {-0.45f, 0.6f, -0.66f}, .shadowRadius = 10});

    constexpr float kPlaces[] = {-545, 548, 722, -750};
    const ControllerPtr acts =
        art::MakeController({{"Idle", art::clips::Idle()}, {"Wave", art::clips::Wave(), "waves"}});
    for (int seat = 0; seat < 4; ++seat) {
        const float x = kPlaces[seat] / kCanvasUnitsPerUnit;
        // The turn grows with the distance from the centre: -750 gives x = -7.8125 and an angle of
        // 167.5 degrees.
        const Pose facingInwards{.position = {x, 0, 0}, .euler = {0, 180 + x * 1.6f, 0}};
        art::AddCharacter(row, seat, {.pose = facingInwards, .controller = acts, .ring = false, .lookUp = 0})
            .Add<Greeting>(1.5f * seat);
    }
}

}  // namespace kb::MainMenu

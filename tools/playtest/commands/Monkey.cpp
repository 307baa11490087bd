/*
 * Plays at random for a set time, then checks that the menu can still be reached. Each frame,
 * Monkey changes the fingers, the back key, the window size and the focus by throws of its own
 * dice, and then has the driver run one frame with that input. RunMonkey repeats this, relaunches
 * the game when play has strayed into another scene for too long, and lets go of all input before
 * it heads for the menu.
 */
#include "tools/playtest/commands/Monkey.h"

#include "engine/input/SeatKeys.h"
#include "engine/platform/Screen.h"

namespace kb::playtest {
namespace {

constexpr float kLongestOuting = 3;  // In another scene than the one under test.

class Monkey {
public:
    // The offset flips the top bit, so these dice start from another seed than the one in the
    // driver's settings.
    Monkey(Driver& driver, std::uint64_t seed) : driver_(driver), dice_(seed + (std::uint64_t{1} << 63)) {}

    void RunFrame() {
        for (int id = 0; id < std::ssize(fingers_); ++id) MoveFinger(id);
        // Rare enough for matches to get somewhere, and yet a panel is never up for long.
        if (Every(Status() == "Play" ? 30 : 1)) PressButton();
        if (Every(20)) backChanges_ += 2 * dice_.Int(1, 6);
        // Changes are added in pairs, so an odd remainder always means a press: from 4 the key
        // goes down at 3, up at 2, down at 1 and up at 0.
        if (backChanges_ > 0 && dice_.Chance(0.6f)) input::KeyChanged("Escape", --backChanges_ % 2 == 1);
        if (Every(15)) driver_.Resize({dice_.Int(200, 2600), dice_.Int(200, 1600)});
        if (Every(20)) LetGo();
        driver_.RunFrame(Every(5) ? dice_.Float(0.05f, 2) : time::TargetFrameDuration());
    }

    void LetGo() {
        input::FocusLost();
        // Forgotten along with the focus, so that no later frame moves or lifts a finger from
        // before.
        fingers_ = {};
        backChanges_ = 0;
    }

private:
    struct Finger {
        Vec2 position;
        Vec2 velocity;
        float secondsLeft = 0;
    };

    // True about once in so many seconds.
    bool Every(float seconds) { return dice_.Chance(time::TargetFrameDuration() / seconds); }

    void MoveFinger(int id) {
        std::optional<Finger>& finger = fingers_[id];
        if (!finger && Every(1)) PutDown(id, ChoosePoint(), dice_.Chance(0.5f) ? dice_.Float(0.1f, 3) : 0);
        if (!finger) return;
        // A finger put down above with no time left is lifted at once, before the frame runs. One
        // from PressButton comes after this step, so it stays down for a frame.
        if (finger->secondsLeft <= 0) {
            dice_.Chance(0.1f) ? input::PointerCancel(id) : input::PointerUp(id);
            return finger.reset();
        }
        finger->secondsLeft -= time::TargetFrameDuration();
        if (Every(0.4f)) finger->velocity = dice_.Chance(0.3f) ? Vec2(0) : Vec2(dice_.InsideUnitSphere()) * 900.0f;
        if (finger->velocity == Vec2(0)) return;
        finger->position += finger->velocity * time::TargetFrameDuration();
        input::PointerMove(id, finger->position);
    }

    void PutDown(int id, Vec2 point, float seconds) {
        fingers_[id] = {.position = point, .secondsLeft = seconds};
        input::PointerDown(id, point);
    }

    Vec2 ChoosePoint() {
        const auto controls = driver_.scene().FindAll<SeatKeys>();
        if (!controls.empty() && dice_.Chance(0.4f)) return CentreOf(*dice_.Pick(controls));
        return Vec2{dice_.Float(0, 1), dice_.Float(0, 1)} * screen::Size();
    }

    void PressButton() {
        const auto buttons = VisibleButtons();
        const auto idle = std::find(fingers_.begin(), fingers_.end(), std::nullopt);
        if (buttons.empty() || idle == fingers_.end()) return;
        const Ref<ui::Button> resume = FindButton("ContinueButton");
        const Ref<ui::Button> button = resume && dice_.Chance(0.6f) ? resume : dice_.Pick(buttons);
        PutDown(static_cast<int>(idle - fingers_.begin()), CentreOf(*button), 0);
    }

    Driver& driver_;
    Generator dice_;
    std::array<std::optional<Finger>, 10> fingers_;
    int backChanges_ = 0;  // Presses and releases still to come.
};

}  // namespace

MonkeyResult RunMonkey(const DriverSettings& settings, const MonkeyPlan& plan) {
    Driver driver(settings);
    Monkey monkey(driver, settings.seed);
    if (plan.game != 0) driver.Launch(plan.game, plan.players);

    float away = 0;
    for (double played = 0; played < plan.seconds; played += time::UnscaledDelta()) {
        monkey.RunFrame();
        // The first frame back in the right scene clears this, so only an unbroken absence of more
        // than 3 s counts. With the menu as the target there is no absence.
        away = plan.game == 0 || scenes::ActiveIndex() == plan.game ? 0 : away + time::UnscaledDelta();
        if (away > kLongestOuting) {
            monkey.LetGo();
            if (!driver.ReturnToMenu()) return {driver.SceneLoads(), false, driver.Errors()};
            driver.Launch(plan.game, plan.players);
        }
    }
    monkey.LetGo();
    const bool reachedMenu = driver.ReturnToMenu();
    return {driver.SceneLoads(), reachedMenu, driver.Errors()};
}

}  // namespace kb::playtest

// The app as it is held: on a phone, a tablet and a desktop window, everywhere a person goes.

#include <fmt/core.h>

#include "core/BorderPoints.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Layout.h"
#include "games/arena/family/Steering.h"
#include "tests/support/GameTest.h"

namespace kb {
namespace {

struct Device {
    const char* name;
    glm::ivec2 pixels;
    float pixelsPerPoint;
};

// The phone as the browser shows it at a pixel a point and at its own density, and a tablet.
constexpr Device kHandheld[] = {
    {"phone", {844, 390}, 1},
    {"dense phone", {2532, 1170}, 3},
    {"tablet", {2360, 1640}, 2},
};
constexpr Device kDesktop{"desktop", {1280, 720}, 1};

struct ControlBox {
    std::string name;
    Vec2 points;  // Its width and height on the screen.
};

// What a finger can press now: every control that is shown and that a finger on its middle reaches. Panels and
// dimmed backdrops only stop fingers.
std::vector<ControlBox> PressableControls() {
    std::vector<ControlBox> boxes;
    for (const Ref<ui::Control>& control : scenes::Active().FindAll<ui::Control>()) {
        if (dynamic_cast<const ui::Blocker*>(control.Get())) continue;
        const Ref<ui::Rect> rect = control->object().GetInParents<ui::Rect>();
        if (!rect || !rect->IsShown() || ui::ControlAt(rect->ScreenCentre()).Get() != control.Get()) continue;
        const Vec2 half = rect->ResolvedSize() / 2.0f;
        const Vec2 across = rect->LocalToScreen({half.x, 0}) - rect->LocalToScreen({-half.x, 0});
        const Vec2 up = rect->LocalToScreen({0, half.y}) - rect->LocalToScreen({0, -half.y});
        boxes.push_back({control->object().Path(), Vec2(Length(across), Length(up)) / screen::PixelsPerPoint()});
    }
    return boxes;
}

class Screens : public GameTest, public testing::WithParamInterface<Device> {
protected:
    Screens() : GameTest({.size = GetParam().pixels}) { screen::SetPixelsPerPoint(GetParam().pixelsPerPoint); }
    ~Screens() override { screen::SetPixelsPerPoint(1); }

    // Every control that can be pressed here measures a finger each way.
    void ExpectFingerSized(std::string_view place) {
        const std::vector<ControlBox> boxes = PressableControls();
        EXPECT_FALSE(boxes.empty()) << place;
        for (const ControlBox& box : boxes) {
            EXPECT_GE(std::min(box.points.x, box.points.y), ui::kFingerPoints - 0.5f)
                << GetParam().name << ", " << place << ": " << box.name << " is " << box.points.x << " x "
                << box.points.y << " points";
        }
    }

    void TapAndSettle(std::string_view button) {
        Tap(button);
        RunFor(0.6f);
    }
};

TEST_P(Screens, EveryControlOfTheMenuAndItsPanelsFitsAFinger) {
    ASSERT_TRUE(RunUntil([] { return ShowsButton("Let's play"); }, 5));
    RunFor(0.5f);
    ExpectFingerSized("first-start notice");
    TapAndSettle("Let's play");
    ExpectFingerSized("menu");
    for (const char* opens : {"SettingsButton", "MoreButton", "PrivacyButton", "RateUsButton"}) {
        TapAndSettle(opens);
        ExpectFingerSized(opens);
        TapAndSettle("CloseButton");
    }
    OpenPopup(5);
    ExpectFingerSized("game pop-up");
}

TEST_P(Screens, EveryControlOfAMatchAndItsPanelsFitsAFinger) {
    Launch(5, 4);
    RunUntilPlay();
    ExpectFingerSized("match");
    PressBack();
    RunFor(0.6f);
    ExpectFingerSized("pause panel");
    TapAndSettle("NextGameButton");
    ExpectFingerSized("neighbour's pop-up");
    TapAndSettle("CloseButton");
    TapAndSettle("ContinueButton");
    PilotOn();
    ASSERT_TRUE(RunUntilOver());
    RunFor(0.6f);
    ExpectFingerSized("end panel");
}

TEST_P(Screens, EveryControlOfEveryGameFitsAFinger) {
    for (const int game : BuiltGames()) {
        Launch(game, 4);
        RunFor(8);
        ExpectFingerSized(fmt::format("game {}", game));
    }
}

// The same, with nothing grown for fingers.
std::vector<ControlBox> ControlsAsMade() {
    std::vector<std::pair<Ref<ui::Rect>, ui::FingerFit>> fits;
    for (const Ref<ui::Rect>& rect : scenes::Active().FindAll<ui::Rect>()) {
        fits.emplace_back(rect, std::exchange(rect->finger, ui::FingerFit::None));
    }
    std::vector<ControlBox> boxes = PressableControls();
    for (auto& [rect, fit] : fits) rect->finger = fit;
    return boxes;
}

class Desktop : public GameTest {
protected:
    Desktop() : GameTest({.size = kDesktop.pixels}) {}

    void ExpectAsMade(std::string_view place) {
        const std::vector<ControlBox> asMade = ControlsAsMade();
        const std::vector<ControlBox> boxes = PressableControls();
        ASSERT_EQ(boxes.size(), asMade.size()) << place;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            EXPECT_TRUE(Near(Vec3(boxes[i].points, 0), Vec3(asMade[i].points, 0))) << place << ": " << boxes[i].name;
        }
    }
};

TEST_F(Desktop, KeepsEveryControlAsItWasMade) {
    ASSERT_TRUE(RunUntil([] { return ShowsButton("Let's play"); }, 5));
    RunFor(0.5f);
    ExpectAsMade("first-start notice");
    Tap("Let's play");
    RunFor(0.6f);
    ExpectAsMade("menu");
    EXPECT_EQ(scene().FindByName("Canvas")->FindChild("Games")->LocalScale(), kOne) << "the tiles made room";
    Tap("SettingsButton");
    RunFor(0.6f);
    ExpectAsMade("settings");
    Launch(5, 4);
    RunUntilPlay();
    ExpectAsMade("match");
    PressBack();
    RunFor(0.6f);
    ExpectAsMade("pause panel");
}

INSTANTIATE_TEST_SUITE_P(, Screens, testing::ValuesIn(kHandheld), [](const auto& device) {
    std::string name = device.param.name;
    std::erase(name, ' ');
    return name;
});

// Every shape that the picture takes, the phone's and its longer cousin's among them.
constexpr struct Shape {
    const char* name;
    glm::ivec2 pixels;
} kShapes[] = {
    {"4:3", {1024, 768}},          {"16:9", {1280, 720}}, {"844 x 390", {844, 390}},
    {"2340 x 1080", {2340, 1080}}, {"21:9", {1260, 540}},
};

// How far a character reaches beyond the edges of the screen, in shares of the screen: 0 when it is whole on screen.
float Overhang(const Object& character) {
    const Camera& camera = *Camera::Main();
    float overhang = 0;
    for (const Ref<MeshRenderer>& renderer : character.GetAllInChildren<MeshRenderer>()) {
        if (!renderer->mesh) continue;
        const Mat4& toWorld = renderer->transform().WorldMatrix();
        for (const Vertex& vertex : renderer->mesh->vertices) {
            const Vec2 seen = camera.WorldToViewport(Vec3(toWorld * Vec4(vertex.position, 1)));
            overhang = std::max({overhang, -seen.x, -seen.y, seen.x - 1, seen.y - 1});
        }
    }
    return overhang;
}

class Characters : public GameTest, public testing::WithParamInterface<int> {
protected:
    // The seats that play, each where the match has put it.
    std::vector<Ref<Object>> Seats() const {
        std::vector<Ref<Object>> seats;
        for (const Ref<Object>& seat : scene().FindByName("Players")->Children()) {
            if (seat->IsActive()) seats.push_back(seat);
        }
        return seats;
    }

    void ExpectWhole(const Object& character, std::string_view shape, std::string_view where) {
        EXPECT_LE(Overhang(character), 0) << character.name << " at " << where << " on " << shape;
    }

    // At the corners and the middles of the edges that the character is kept within.
    void ExpectWholeAlongBorders(Object& character, const BorderPoints& borders, std::string_view shape) {
        const Vec3 start = character.Position();
        const Vec3 middle = (borders.LEFT + borders.RIGHT + borders.TOP + borders.BOTTOM) / 4.0f;
        for (const float x : {borders.LEFT.x, middle.x, borders.RIGHT.x}) {
            for (const float z : {borders.BOTTOM.z, middle.z, borders.TOP.z}) {
                character.SetPosition({x, start.y, z});
                ExpectWhole(character, shape, fmt::format("({}, {})", x, z));
            }
        }
        character.SetPosition(start);
    }
};

// Where the match puts them, and wherever a game that steers them within borders lets them walk: however the
// screen is shaped, each character is seen whole.
TEST_P(Characters, StayWholeOnScreenWhereverTheyMayGo) {
    for (const Shape& shape : kShapes) {
        Resize(shape.pixels);
        Launch(GetParam(), 4);
        RunFor(4);
        // A game that asks again on a panel of its own starts from there.
        if (ShowsButton("Players4")) {
            Tap("Players4");
            RunFor(4);
        }
        const std::vector<Ref<Object>> seats = Seats();
        ASSERT_FALSE(seats.empty());
        for (const Ref<Object>& seat : seats) {
            ExpectWhole(*seat, shape.name, "the start");
            if (const Ref<arena::Steering> steering = seat->Get<arena::Steering>()) {
                ExpectWholeAlongBorders(*seat, *steering->borders, shape.name);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, Characters, testing::ValuesIn(BuiltGames()),
                         [](const auto& game) { return fmt::format("Game{:02}", game.param); });

}  // namespace
}  // namespace kb

/*
 * Assembles the joysticks and buttons in the seats' corners. Their parts are stacked in the order
 * they are added, so the light goes in before the socket, and the key caps after the face. A
 * button's state passes through its light: whoever switches that on or off moves the cap, which
 * reads it in OnLateFrame. A hold button is a quarter button whose root also gets a ui::Button.
 */
#include "art/ui/SeatWidgets.h"
#include "art/ui/seat/KeyCaps.h"
#include "art/ui/seat/Parts.h"

namespace kb::art {
namespace {

using namespace seat;

constexpr float kKnobSize = 114;
constexpr float kCapSize = 183;
constexpr float kCapRise = 15;
constexpr float kCapSunk = -3;

struct SinkingCapSettings {
    int seat = 0;
    Ref<Object> light;
    Ref<Object> gloss;
};

// The top of a button, which lies flat and bright while the button's light is on.
class SinkingCap : public ComponentWith<SinkingCapSettings> {
protected:
    // Set anew from the light on each late frame, so a position, scale or gradient given to the
    // cap elsewhere does not last; scale the face instead.
    void OnLateFrame() override {
        const bool held = light->IsSwitchedOn();
        const ui::Gradient glaze = Glaze(seat);
        object().Get<ui::Image>()->gradient = held ? ui::Gradient{glaze.top, Mix(glaze.bottom, kWhite, 0.65f)} : glaze;
        // Raised, the cap leaves 17 units of the lip in view below it. Sunk and scaled to 0.97 it
        // is about 177.5 across, and lies wholly within the lip's 183.
        transform().SetLocalPosition({0, held ? kCapSunk : kCapRise, 0});
        transform().SetLocalScale(held ? 0.97f : 1);
        gloss->SetActive(!held);
    }
};

Object& AddLight(Object& button, int seat) {
    Object& light = button.AddChild("Light");
    // At 300 across, the glow reaches past the 256 of the socket that is laid over it.
    AddDisc(light, "Glow", {0, 0}, 300, {.softness = 56}).color =
        Mix(kSeats.at(seat).color, kWhite, 0.5f).WithAlpha(0.6f);
    AddRing(light, "Halo", 270, 6, kWhite.WithAlpha(0.6f));
    light.SetActive(false);
    return light;
}

Object& AddFace(Object& button, int seat, Object& light) {
    Object& face = button.AddChild("Face");
    AddDisc(face, "Lip", {0, -2}, kCapSize, {}).color = kSeats.at(seat).shade;
    Object& cap = AddDisc(face, "Cap", {0, kCapRise}, kCapSize, {.gradient = Glaze(seat)}).object();
    Object& gloss = AddSprite(cap, "seat-gloss", {-41, 56}, {64, 64}).object();
    AddEmblem(cap, seat, {0, 0}, 104);
    cap.Add<SinkingCap>({.seat = seat, .light = light, .gloss = gloss});
    return face;
}

}  // namespace

Object& AddSeatCorner(Object& canvas, std::string name, int seat) {
    Object& corner = AddToCorner(canvas, std::move(name), seat, Vec2(kControlSize));
    TurnToPlayer(corner, seat);
    return corner;
}

ui::Joystick& AddSeatJoystick(Object& canvas, int seat) {
    // The base stays upright for all seats; DressAsToken turns only the emblem on the handle.
    Object& base = AddToCorner(canvas, Numbered("Joystick", seat), seat, Vec2(kControlSize));
    AddSprite(base, "seat-well", {0, 0}, kBaseSize);
    AddRing(base, "Rim", kControlSize - 7, 10, kSeats.at(seat).color);
    Object& handle = ui::AddElement(base, "Handle", {0, 0}, {.size = Vec2(kKnobSize)});
    DressAsToken(handle, seat, kKnobSize);
    AddKeys(base, seat, ControlKind::Joystick);
    return base.Add<ui::Joystick>({.handle = handle});
}

SeatButton AddQuarterButton(Object& canvas, int seat) {
    Object& root = AddToCorner(canvas, Numbered("Button", seat), seat, Vec2(kControlSize));
    Object& light = AddLight(root, seat);
    AddSprite(root, "seat-socket", {0, 0}, kBaseSize);
    Object& spinner = AddSprite(root, "seat-studs", {0, 0}, kBaseSize).Colored(kCreamLip).object();
    Object& face = AddFace(root, seat, light);
    AddKeys(root, seat, ControlKind::Button);
    return {.root = root, .face = face, .spinner = spinner, .light = light};
}

SeatButton AddHoldButton(Object& canvas, int seat) {
    SeatButton parts = AddQuarterButton(canvas, seat);
    parts.button = parts.root->Add<ui::Button>({.isHold = true});
    return parts;
}

}  // namespace kb::art

/*
 * Places and draws the pieces of the seat widgets from the side, end and colours in kSeats. Side
 * and end act as signs that mirror one layout into the four corners. AddToCorner leaves its
 * element upright, and TurnToPlayer turns it for a top seat. AddEmblem turns its own sprite, so
 * its parent should not be turned as well.
 */
#include "art/ui/seat/Parts.h"

#include "art/ui/SeatWidgets.h"

namespace kb::art::seat {

std::string Numbered(const std::string& name, int seat) {
    return name + std::to_string(seat + 1);
}

Object& AddToCorner(Object& canvas, std::string name, int seat, Vec2 size, Vec2 shift) {
    const Vec2 corner(kSeats.at(seat).side, kSeats.at(seat).end);
    const ui::RectSettings rect{.size = size, .anchor = (corner + 1.0f) / 2.0f};
    // At side and end -1 the anchor is 0, 0 and the offset 145, 145. A shift of 22, -46 makes that
    // 167, 99, and the minus sign points it inwards at the other corners too.
    return ui::AddElement(canvas, std::move(name), -corner * (kControlInset + shift), rect);
}

void TurnToPlayer(Object& element, int seat) {
    if (kSeats.at(seat).end > 0) element.SetLocalEuler({0, 0, 180});
}

ui::Gradient Solid(Color color) {
    return {color, color};
}

ui::Gradient Glaze(int seat) {
    const Color color = kSeats.at(seat).color;
    return {Mix(color, kWhite, 0.25f), color};
}

ui::Image& AddDisc(Object& parent, std::string name, Vec2 position, float diameter, ui::ImageSettings look) {
    // Overrides any corner radius in the settings given.
    look.cornerRadius = ui::kRound;
    return AddShape(parent, std::move(name), position, Vec2(diameter), look);
}

ui::Image& AddRing(Object& parent, std::string name, float diameter, float width, Color color) {
    const ui::ImageSettings look{.outlineWidth = width, .outlineColor = color, .hollow = true};
    return AddDisc(parent, std::move(name), {0, 0}, diameter, look);
}

ui::Image& AddSprite(Object& parent, const std::string& sprite, Vec2 position, Vec2 size) {
    return AddShape(parent, sprite, position, size, {.sprite = {"sprites/" + sprite + ".png"}});
}

ui::Image& AddEmblem(Object& parent, int seat, Vec2 position, float size) {
    ui::Image& emblem = AddSprite(parent, Numbered("emblem-", seat), position, Vec2(size));
    TurnToPlayer(emblem.object(), seat);
    return emblem;
}

void DressAsToken(Object& element, int seat, float diameter) {
    constexpr float kOutline = 3.5f;
    // At a diameter of 200 the lip is 17, so the body is 217 tall. The face, 193 across and raised
    // by 8.5, ends 3.5 below the body's top: just the outline shows there, and the lip at the
    // foot.
    const float lip = diameter * 0.085f;
    const ui::ImageSettings body{.cornerRadius = ui::kRound,
                                 .gradient = Solid(kSeats.at(seat).shade),
                                 .outlineWidth = kOutline,
                                 .outlineColor = kInk};
    AddDisc(element, "Shadow", {0, -lip}, diameter, {.softness = 8}).color = kInk.WithAlpha(0.35f);
    AddShape(element, "Lip", {0, 0}, {diameter, diameter + lip}, body);
    AddDisc(element, "Face", {0, lip / 2}, diameter - 2 * kOutline, {.gradient = Glaze(seat)});
    AddEmblem(element, seat, {0, lip / 2}, diameter * 0.58f);
}

}  // namespace kb::art::seat

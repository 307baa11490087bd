#pragma once

#include <string>

#include "art/ui/Widgets.h"

// What the seat widgets share.
namespace kb::art::seat {

// The sprite of a control's base has room for its shadow.
inline constexpr Vec2 kBaseSize{256, 256};

// "Button" and seat 0 make "Button1".
std::string Numbered(const std::string& name, int seat);
// An upright element in the seat's corner. `shift` moves it from the control's place towards the screen's middle.
Object& AddToCorner(Object& canvas, std::string name, int seat, Vec2 size, Vec2 shift = {0, 0});
void TurnToPlayer(Object& element, int seat);

// In one colour, which leaves the image's tint free.
ui::Gradient Solid(Color color);
// The seat's colour, lit from above.
ui::Gradient Glaze(int seat);

ui::Image& AddDisc(Object& parent, std::string name, Vec2 position, float diameter, ui::ImageSettings look);
ui::Image& AddRing(Object& parent, std::string name, float diameter, float width, Color color);
ui::Image& AddSprite(Object& parent, const std::string& sprite, Vec2 position, Vec2 size);
ui::Image& AddEmblem(Object& parent, int seat, Vec2 position, float size);
// A thick disc in the seat's colour that bears its emblem.
void DressAsToken(Object& element, int seat, float diameter);

}  // namespace kb::art::seat

#pragma once

#include "engine/ui/Graphic.h"

namespace kb::table {

inline constexpr Color kTurnPanelAtRest = colors::kWhite.WithAlpha(0.4f);

// A seat's badge in its corner of the screen. It takes no touches.
struct TurnCorner {
    Ref<Object> root;      // "Seat1" to "Seat4": covers the canvas, and holds all the others.
    Ref<ui::Image> panel;  // The plate under the badge, which is meant to be tinted.
    Ref<Object> light;     // A beating ring and the words "YOUR TURN". Switched off at first.
    Ref<ui::Text> score;   // Has a ScoreText, whose `mainParent` is `root`. The text's parent is the whole label.
};

enum class CornerStyle { BadgeOnly, WithScore };

TurnCorner AddTurnCorner(Object& canvas, int seat, CornerStyle style);

}  // namespace kb::table

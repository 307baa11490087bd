#pragma once

#include <functional>

#include "engine/ui/Graphic.h"

// A pop-up is a root that covers the screen, with a dim as its first child and a window as its second.
// It is closed by a scale of 0.
namespace kb::popup {

// A closed one, whose window is a bare card.
Object& Add(Object& canvas, std::string name, Vec2 windowSize);
ui::Image& DimOf(const Object& root);
Object& WindowOf(const Object& root);

// The dim, then the window, each in `stepSeconds`; then `onShown` and a punch.
void Open(Object& root, float stepSeconds, std::function<void()> onShown = {});
// The window, then the dim, then the root.
void Close(Object& root, float windowSeconds);

}  // namespace kb::popup

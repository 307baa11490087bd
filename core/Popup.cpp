/*
 * Builds a pop-up from a dim and a card, and shows or hides it by tweening alpha and scale alone.
 * Opening and closing are chains in which the end of one tween starts the next, and both first
 * cancel whatever chain is still running.
 */
#include "core/Popup.h"

#include "art/ui/Widgets.h"
#include "engine/tween/Tween.h"

namespace kb::popup {
namespace {

constexpr float kDimAlpha = 0.85f;
constexpr float kQuick = 0.05f;

// What is left of a closing must not hide a pop-up that has been opened again, nor the other way round.
void Interrupt(Object& root) {
    tween::KillAllOf(root);
    tween::KillAllOf(DimOf(root));
    tween::KillAllOf(WindowOf(root));
}

}  // namespace

Object& Add(Object& canvas, std::string name, Vec2 windowSize) {
    Object& root = ui::AddCover(canvas, std::move(name));
    // The dim has to be added before the card, because DimOf and WindowOf find them by child
    // index.
    art::AddDim(root, 0);
    art::AddCard(root, "Window", {.position = {0, -12}, .size = windowSize, .cornerRadius = 48}).SetLocalScale(0);
    root.SetLocalScale(0);
    return root;
}

ui::Image& DimOf(const Object& root) {
    return *root.Child(0).Get<ui::Image>();
}

Object& WindowOf(const Object& root) {
    return root.Child(1);
}

void Open(Object& root, float stepSeconds, std::function<void()> onShown) {
    Interrupt(root);
    // Add and Close leave the root at scale 0, which would hide the fade, so it is restored at
    // once.
    root.SetLocalScale(1);
    tween::Fade(DimOf(root), kDimAlpha, stepSeconds).OnComplete(root, [&root, stepSeconds, onShown] {
        tween::Scale(WindowOf(root), 1.0f, stepSeconds).OnComplete(root, [&root, onShown] {
            if (onShown) onShown();
            tween::PunchScale(root, kQuick, {.strength = Vec3(0.025f), .vibrato = 10, .elasticity = 1});
        });
    });
}

void Close(Object& root, float windowSeconds) {
    Interrupt(root);
    tween::Scale(WindowOf(root), 0.0f, windowSeconds).OnComplete(root, [&root] {
        tween::Fade(DimOf(root), 0, kQuick).OnComplete(root, [&root] { tween::Scale(root, 0.0f, kQuick); });
    });
}

}  // namespace kb::popup

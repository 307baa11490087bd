#pragma once

#include <array>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"

namespace kb::Rerazadir {

// A pooled shot. It brings down any helicopter but its own, and bursts on a "Limit".
class Bullet : public Component {
public:
    Ref<Object> owner;         // The helicopter that fired it.
    Ref<Object> parlamaEfekt;  // The spark where it bursts.
    Ref<Object> Obje;          // What is seen of it.
    Ref<Object> Efekti;        // Its trail.
    Ref<RigidBody> body;
    Ref<Collider> collider;

    // Gives its first three particle systems, in child order, these start colours, and the first two this size
    // multiplier; then plays every one.
    void Paint(const std::array<Color, 3>& colors, float sizeMultiplier);
    // Its body shows again, after a hit had hidden it.
    void Show();

    void OnTriggerEnter(Collider& other) override;

protected:
    void OnWake() override;

private:
    void SetBodyVisible(bool on);
    Routine Burst();

    std::vector<Ref<ParticleSystem>> systems_;
    std::vector<Spread> sizes_;  // As the template made them.
};

}  // namespace kb::Rerazadir

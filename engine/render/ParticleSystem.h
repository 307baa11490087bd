#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace kb {

// Each particle draws its own value from between the two.
struct Spread {
    float low = 0;
    float high = low;
};

enum class ParticleFacing {
    Tumbling,  // Starts at a random rotation and spins about a random axis.
    Emitter,   // Keeps the rotation with which it was emitted: footprints, rings on the ground.
    Camera,    // The mesh's -z side faces the camera, and it spins in the picture.
    Velocity,  // The mesh's +z points where it flies.
};

// Particles are small lit meshes. They cast no shadows, and draw their randomness from the decoration's generator.
struct ParticleSettings {
    MeshPtr mesh;
    bool playOnWake = false;  // Plays each time its object is switched on.
    bool loop = false;
    float duration = 1;     // Of the emission.
    int burst = 0;          // Particles at the start of each emission.
    float rate = 0;         // Particles a second during it.
    float ratePerUnit = 0;  // Particles for each unit that the emitter moves.
    int maxParticles = 200;

    // In the emitter's frame: they start within the sphere plus the box, and fly within the cone around `direction`.
    float radius = 0;
    Vec3 box = kZero;  // Whole edges.
    Vec3 direction = kUp;
    float coneAngle = 180;           // From the axis to the rim; 180 is every way.
    Vec3 speedScale = kOne;          // {1, 0, 1} flattens the spray into a ring.
    bool followsEmitter = false;     // Otherwise they are left behind in the world, and outlive a scale of zero.
    bool scalesWithEmitter = false;  // Sizes, distances and speeds follow the emitter's scale.

    Spread lifetime{1};
    Spread speed{0};
    Spread size{1};
    Spread spin{0};  // Degrees a second.
    ParticleFacing facing = ParticleFacing::Tumbling;
    Vec3 acceleration = kZero;  // In the world.
    float drag = 0;

    Color startColor;
    std::vector<Color> palette;  // If there is one, each particle takes an entry, times `startColor`.
    // Keys spread evenly over a particle's life, which multiply its size and its colour.
    std::vector<float> sizeOverLife{1};
    std::vector<Color> colorOverLife{colors::kWhite};
};

// Plays or stops every system on and below an object.
void PlayParticles(Object& root, bool play = true);

// Switching its object off clears it. Systems that share a mesh are drawn together.
class ParticleSystem : public ComponentWith<ParticleSettings> {
public:
    // Both also reach the systems below this one. Play starts the emission anew unless a loop is running;
    // Stop lets the particles that are out live on.
    void Play();
    void Stop();
    void Clear();
    bool IsEmitting() const { return emitting_; }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }

    // One particle at a pose in the world.
    void Emit(Vec3 position, Quat rotation);

    // For the frame loop and the renderer.
    struct Appearance {
        Mat4 matrix;
        Color color;
    };
    static void AdvanceAll(float seconds);
    Appearance AppearanceOf(int index, Quat cameraRotation) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // In the world, or in the emitter's frame if it follows the emitter.
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Quat rotation = kNoRotation;
        Vec3 spinAxis = kForward;
        float spin = 0;
        float size = 1;
        float age = 0;
        float lifetime = 1;
        Color color;
    };

    friend void PlayParticles(Object& root, bool play);

    void SetEmitting(bool emitting);
    void Begin();
    void EmitBurst();
    void Move(float seconds);
    void RunEmission(float seconds);
    void Orient(Particle& particle) const;
    Vec3 EmitterScale() const { return scalesWithEmitter ? transform().WorldScale() : kOne; }

    std::vector<Particle> particles_;
    Vec3 lastPosition_ = kZero;
    float elapsed_ = 0;
    float owed_ = 0;  // The part of a particle that the rates have earned so far.
    bool emitting_ = false;
    bool beginning_ = false;  // The emission starts in the next step, wherever the emitter has been put by then.
};

}  // namespace kb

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

// Switching its object off clears it. Systems that share a mesh are drawn together.
class ParticleSystem : public ComponentWith<ParticleSettings> {
public:
    // Both also reach the systems below this one. Play starts the emission anew unless a loop is running;
    // Stop lets the particles that are out live on.
    void Play();
    void Stop();
    void Clear();
    bool IsEmitting() const;
    int ParticleCount() const;

    // One particle at a pose in the world.
    void Emit(Vec3 position, Quat rotation);
};

// Plays or stops every system on and below an object.
void PlayParticles(Object& root, bool play = true);

}  // namespace kb

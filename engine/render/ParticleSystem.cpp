/*
 * Simulates particles on the CPU and works out how each should look when drawn. AdvanceAll steps
 * the enabled systems: it moves the particles that are out, starts an emission that was asked for,
 * then emits what the rates have earned. Playing and stopping only set flags, which the next step
 * acts on. Particles that follow their emitter are stored in its frame and the others in the
 * world, so Emit, Move and AppearanceOf must agree on that choice.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Random.h"
#include "engine/scene/LiveList.h"

namespace kb {
namespace {

// An emitter that gets further than this in one frame was put there, and leaves nothing along the way.
constexpr float kLongestStride = 5;

float Draw(Spread spread) {
    return random::Decoration().Float(spread.low, spread.high);
}

Vec3 DrawStart(const ParticleSettings& settings) {
    const Vec3 inBox{Draw({-0.5f, 0.5f}), Draw({-0.5f, 0.5f}), Draw({-0.5f, 0.5f})};
    return inBox * settings.box + random::Decoration().InsideUnitSphere() * settings.radius;
}

// Drawing the cosine evenly, not the angle, spreads directions evenly over the cone's cap instead
// of crowding its axis. At 180 degrees it runs from -1 to 1, which is every direction; at 90 it
// gives half a sphere. The max keeps a rounding error from reaching the square root as a negative.
Vec3 DrawVelocity(const ParticleSettings& settings) {
    const float along = Draw({std::cos(Radians(settings.coneAngle)), 1});
    const float across = std::sqrt(std::max(1 - along * along, 0.0f));
    const float turn = Draw({0, 2 * kPi});
    const Vec3 inCone{across * std::cos(turn), across * std::sin(turn), along};
    return LookRotation(settings.direction) * inCone * settings.speedScale * Draw(settings.speed);
}

// Blends the two keys around a moment of life. With 3 keys, a life of 0.25 lands at 0.5, halfway
// between the first two. Life must lie from 0 to 1; at exactly 1 the min keeps the second key in
// range.
template <class Key, class Blend>
Key Sample(const std::vector<Key>& keys, float life, Key fallback, Blend blend) {
    if (keys.empty()) return fallback;
    const float place = life * static_cast<float>(keys.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    return blend(keys[before], keys[std::min(before + 1, keys.size() - 1)], place - static_cast<float>(before));
}

}  // namespace

void ParticleSystem::Play() {
    PlayParticles(object());
}

void ParticleSystem::Stop() {
    PlayParticles(object(), false);
}

void ParticleSystem::Clear() {
    particles_.clear();
}

void PlayParticles(Object& root, bool play) {
    for (const auto& system : root.GetAllInChildren<ParticleSystem>()) system->SetEmitting(play);
}

// Playing a loop that is already running changes nothing, so it neither restarts nor bursts again.
// Anything else starts over in the next step.
void ParticleSystem::SetEmitting(bool emitting) {
    if (emitting && !(emitting_ && loop)) beginning_ = true;
    emitting_ = emitting;
}

void ParticleSystem::OnEnable() {
    LiveList<ParticleSystem>::Join(*this);
    if (playOnWake) SetEmitting(true);
}

void ParticleSystem::OnDisable() {
    LiveList<ParticleSystem>::Leave(*this);
    // Dropping beginning_ too keeps a Play from before the switch-off from taking effect later.
    emitting_ = beginning_ = false;
    Clear();
}

void ParticleSystem::Emit(Vec3 position, Quat rotation) {
    if (ParticleCount() >= maxParticles) return;
    Vec3 scale = EmitterScale();
    // The pose arrives in world space and is undone into the emitter's frame. The scale becomes
    // one because AppearanceOf applies the emitter's scale when drawing; using it here as well
    // would count it twice.
    if (followsEmitter) {
        const Quat undo = glm::conjugate(transform().Rotation());
        position = undo * (position - transform().Position());
        rotation = undo * rotation;
        scale = kOne;
    }
    // Size is a single number, so it takes the mean of the scale's axes: {1, 2, 3} doubles it. The
    // least lifetime keeps AppearanceOf from dividing by zero.
    Particle particle{.position = position + rotation * (DrawStart(*this) * scale),
                      .velocity = rotation * (DrawVelocity(*this) * scale),
                      .rotation = rotation,
                      .spin = Draw(spin),
                      .size = Draw(size) * Dot(glm::abs(scale), kOne) / 3,
                      .lifetime = std::max(Draw(lifetime), 1e-3f),
                      .color = palette.empty() ? startColor : startColor * random::Decoration().Pick(palette)};
    Orient(particle);
    particles_.push_back(particle);
}

// Camera and Velocity keep the default axis, forward, so they spin in the picture or about their
// flight.
void ParticleSystem::Orient(Particle& particle) const {
    if (facing == ParticleFacing::Emitter) particle.spinAxis = kUp;
    if (facing != ParticleFacing::Tumbling) return;
    const Vec3 axis = random::Decoration().OnUnitSphere();
    particle.rotation = AngleAxis(Draw({0, 360}), axis);
    particle.spinAxis = random::Decoration().OnUnitSphere();
}

void ParticleSystem::AdvanceAll(float seconds) {
    for (ParticleSystem* system : LiveList<ParticleSystem>::All()) {
        // Moving comes before emitting, so new particles are first seen at age zero, where they
        // were emitted.
        system->Move(seconds);
        if (system->beginning_) system->Begin();
        if (system->emitting_) system->RunEmission(seconds);
    }
}

void ParticleSystem::Move(float seconds) {
    if (particles_.empty()) return;
    const Vec3 pull = followsEmitter ? glm::conjugate(transform().Rotation()) * acceleration : acceleration;
    // Dividing keeps the factor between 0 and 1 for any drag from zero up, so a long frame cannot
    // throw particles backwards: a drag of 2 over half a second halves the speed.
    const float kept = 1 / (1 + drag * seconds);
    for (Particle& particle : particles_) {
        particle.velocity = (particle.velocity + pull * seconds) * kept;
        particle.position += particle.velocity * seconds;
        particle.age += seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::Begin() {
    beginning_ = false;
    // A Stop may have come between the Play and this step.
    if (!emitting_) return;
    elapsed_ = owed_ = 0;
    lastPosition_ = transform().Position();
    EmitBurst();
}

void ParticleSystem::EmitBurst() {
    for (int i = 0; i < burst; ++i) Emit(transform().Position(), transform().Rotation());
}

void ParticleSystem::RunEmission(float seconds) {
    const Vec3 position = transform().Position();
    // Either case makes the distance zero, so ratePerUnit earns nothing this frame while rate
    // still does.
    if (followsEmitter || Distance(lastPosition_, position) > kLongestStride) lastPosition_ = position;
    const float earned = rate * seconds + ratePerUnit * Distance(lastPosition_, position);
    // Each starts where the emitter was when it fell due, so a fast emitter leaves an even line.
    for (owed_ += earned; owed_ >= 1; owed_ -= 1) {
        // With 0.25 owed and 2 earned, owed_ runs 2.25, 1.25, 0.25. The two particles start 0.625
        // and 0.125 of the way back to the last position, half a stride apart, and 0.25 carries
        // over. Nothing earned means no division, as less than 1 was owed.
        Emit(Lerp(position, lastPosition_, (owed_ - 1) / earned), transform().Rotation());
    }
    lastPosition_ = position;

    elapsed_ += seconds;
    if (elapsed_ < duration) return;
    elapsed_ = 0;
    // A single emission ends itself here, while a loop goes on and repeats its burst.
    emitting_ = loop;
    if (loop) EmitBurst();
}

ParticleSystem::Appearance ParticleSystem::AppearanceOf(int index, Quat cameraRotation) const {
    const Particle& particle = particles_[index];
    const float life = particle.age / particle.lifetime;
    const Quat frame = followsEmitter ? transform().Rotation() : kNoRotation;
    Vec3 position = particle.position;
    float scale = particle.size * Sample(sizeOverLife, life, 1.0f, Lerp<float>);
    if (followsEmitter) {
        position = transform().Position() + frame * (position * EmitterScale());
        scale *= Dot(glm::abs(EmitterScale()), kOne) / 3;
    }
    Quat rotation = frame * particle.rotation;
    if (facing == ParticleFacing::Camera) rotation = cameraRotation;
    if (facing == ParticleFacing::Velocity) rotation = LookRotation(frame * particle.velocity, kUp, rotation);
    // Multiplying on the right spins the particle in its own frame, after it has been faced. The
    // angle comes from its age, so nothing accumulates: 360 degrees a second at an age of 0.25 is
    // a quarter turn.
    rotation *= AngleAxis(particle.spin * particle.age, particle.spinAxis);
    return {Compose(position, rotation, Vec3(std::max(scale, 0.0f))),
            particle.color * Sample(colorOverLife, life, colors::kWhite, Mix)};
}

}  // namespace kb

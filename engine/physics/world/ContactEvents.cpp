/*
 * Delivers contact events to component handlers, picked from a table by phase. Each side hears
 * about the other, first on the collider's own object and then on its body's object. Handlers can
 * change the scene, so colliders are checked again before each event, and objects and components
 * before each call.
 */
#include "engine/physics/world/ContactEvents.h"

#include "engine/base/Failure.h"

namespace kb::physics {
namespace {

// By phase.
constexpr std::array kTriggerHandlers{&Component::OnTriggerEnter, &Component::OnTriggerStay, &Component::OnTriggerExit};
// The phase is cast to an index, so the order must match ContactEvent::Phase.
constexpr std::array kCollisionHandlers{&Component::OnCollisionEnter, &Component::OnCollisionStay,
                                        &Component::OnCollisionExit};

// By index, as a handler may add components; those hear the next event.
template <class Handler, class Argument>
void Tell(Object& object, Handler handler, Argument& argument) {
    const std::size_t count = object.Components().size();
    // A handler that switches the object off silences the components after it.
    for (std::size_t i = 0; i < count && object.IsActive(); ++i) {
        Component& component = *object.Components()[i];
        if (component.IsAwake()) Guarded([&] { (component.*handler)(argument); });
    }
}

template <class Handler, class Argument>
void TellSide(Collider& collider, Object& bodyObject, Handler handler, Argument& argument) {
    Tell(collider.object(), handler, argument);
    // When collider and body share an object, a second call would tell its components twice.
    if (&bodyObject != &collider.object()) Tell(bodyObject, handler, argument);
}

void RaiseTrigger(const ContactEvent& event) {
    const auto handler = kTriggerHandlers[static_cast<int>(event.phase)];
    TellSide(*event.a, *event.bodyObjectA, handler, *event.b);
    TellSide(*event.b, *event.bodyObjectB, handler, *event.a);
}

void RaiseCollision(const ContactEvent& event) {
    const auto handler = kCollisionHandlers[static_cast<int>(event.phase)];
    const Collision forA{event.a, event.b, event.bodyObjectB, event.contacts, event.relativeVelocity};
    // The contacts are stored as a sees them, so b gets a copy with everything reversed: a normal
    // of (0, 1, 0) becomes (0, -1, 0), and the relative velocity changes sign.
    Collision forB{event.b, event.a, event.bodyObjectA, event.contacts, -event.relativeVelocity};
    for (Contact& contact : forB.contacts) contact.normal = -contact.normal;
    TellSide(*event.a, *event.bodyObjectA, handler, forA);
    TellSide(*event.b, *event.bodyObjectB, handler, forB);
}

bool StillHolds(const ContactEvent& event) {
    return event.a->IsLive() && event.b->IsLive();
}

}  // namespace

void Raise(const std::vector<ContactEvent>& events) {
    for (const ContactEvent& event : events) {
        if (event.isTrigger && StillHolds(event)) RaiseTrigger(event);
    }
    for (const ContactEvent& event : events) {
        if (!event.isTrigger && StillHolds(event)) RaiseCollision(event);
    }
}

}  // namespace kb::physics

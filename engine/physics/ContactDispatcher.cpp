/*
 * Delivers recorded contact changes in their order, telling a's object first and then b's. Every
 * delivery resolves both colliders again, so what one side's callbacks do can cancel the other
 * side's. Within a delivery, all active and enabled components of the receiver's object are
 * notified, not just the collider.
 */
#include "engine/physics/ContactDispatcher.h"

#include "engine/physics/Collision2D.h"

namespace Vorlund::Engine {

namespace {

// Calls `notify` on every enabled component of the receiver's object while the receiver stays.
template <typename Notify>
void Deliver(const Ref<Collider2D>& receiverRef, const Ref<Collider2D>& otherRef, Notify notify) {
    Collider2D* receiver = receiverRef.Get();
    Collider2D* other = otherRef.Get();
    if (!receiver || !other) return;
    const auto& components = receiver->Owner().Components();
    for (std::size_t i = 0; i < components.size(); ++i) {  // a callback may add components
        // Checked before every component, since the previous callback may have disabled the
        // receiver; the remaining components then hear nothing.
        if (!receiver->IsActiveAndEnabled()) return;
        Component& c = *components[i];
        if (c.IsActiveAndEnabled()) notify(c, *receiver, *other);
    }
}

void DeliverCollision(const ContactEvent& e, const Ref<Collider2D>& receiver, const Ref<Collider2D>& other,
                      Vector2 normal) {
    Deliver(receiver, other, [&](Component& c, Collider2D& own, Collider2D& partner) {
        // Built anew for each component, so one that alters its collision does not affect what the
        // next one sees.
        Collision2D collision{&partner, &own, {}};
        for (Vector2 point : e.points) collision.contacts.push_back({point, normal});
        c.OnCollisionEnter2D(collision);
    });
}

void DeliverTrigger(bool enter, const Ref<Collider2D>& receiver, const Ref<Collider2D>& other) {
    Deliver(receiver, other, [enter](Component& c, Collider2D&, Collider2D& partner) {
        if (enter)
            c.OnTriggerEnter2D(partner);
        else
            c.OnTriggerExit2D(partner);
    });
}

}  // namespace

void ContactDispatcher::Dispatch(const std::vector<ContactEvent>& events) {
    for (const ContactEvent& e : events) {
        switch (e.kind) {
            case ContactEvent::KIND::COLLISION_ENTER:
                // The event's normal points from a to b, but a receiver expects it to point
                // towards itself. With b above a and normal (0, 1), a gets (0, -1) and b gets (0,
                // 1).
                DeliverCollision(e, e.a, e.b, e.normal * -1.0f);
                DeliverCollision(e, e.b, e.a, e.normal);
                break;
            case ContactEvent::KIND::TRIGGER_ENTER:
            case ContactEvent::KIND::TRIGGER_EXIT: {
                bool enter = e.kind == ContactEvent::KIND::TRIGGER_ENTER;
                DeliverTrigger(enter, e.a, e.b);
                DeliverTrigger(enter, e.b, e.a);
                break;
            }
        }
    }
}

}  // namespace Vorlund::Engine

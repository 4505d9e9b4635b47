/*
 * Turns the sensor overlaps of a step into enter and exit events. FindOverlaps asks the Box2D tree
 * for shapes near each sensor, keeps the real overlaps and leaves them in found_ as sorted pairs
 * without duplicates. Update then compares that list with the one of the previous call, and
 * finally makes it the new baseline.
 */
#include "engine/physics/TriggerTracker.h"

#include <algorithm>
#include <box2d/box2d.h>

namespace Vorlund::Engine {

namespace {

// Every shape on another body that really overlaps the sensor (the tree only knows boxes).
class OverlapQuery final : public b2QueryCallback {
public:
    OverlapQuery(const b2Fixture& sensor, std::vector<b2Fixture*>& hits) : sensor_(sensor), hits_(hits) {}
    // Returning true keeps the query going, so one sensor can collect many hits. Shapes on the
    // sensor's own body are passed over.
    bool ReportFixture(b2Fixture* other) override {
        const b2Body* mine = sensor_.GetBody();
        const b2Body* theirs = other->GetBody();
        if (mine->GetType() == b2_staticBody && theirs->GetType() == b2_staticBody) return true;  // scenery
        if (theirs != mine && b2TestOverlap(sensor_.GetShape(), 0, other->GetShape(), 0, mine->GetTransform(),
                                            theirs->GetTransform()))
            hits_.push_back(other);
        return true;
    }

private:
    const b2Fixture& sensor_;
    std::vector<b2Fixture*>& hits_;
};

}  // namespace

void TriggerTracker::FindOverlaps(b2World& world) {
    found_.clear();
    std::vector<b2Fixture*> hits;
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
        for (b2Fixture* sensor = body->GetFixtureList(); sensor; sensor = sensor->GetNext()) {
            if (!sensor->IsSensor()) continue;
            hits.clear();
            OverlapQuery query(*sensor, hits);
            world.QueryAABB(&query, sensor->GetAABB(0));
            Collider2D* mine = Collider2D::Of(*sensor);
            for (b2Fixture* hit : hits) {
                Collider2D* other = Collider2D::Of(*hit);
                // The lower serial goes first, so triggers 4 and 9 both report the pair (4, 9) and
                // sorting puts the two copies side by side for unique.
                if (other->Serial() < mine->Serial())
                    found_.push_back({other->Serial(), mine->Serial(), other, mine});
                else
                    found_.push_back({mine->Serial(), other->Serial(), mine, other});
            }
        }
    }
    std::sort(found_.begin(), found_.end());
    found_.erase(std::unique(found_.begin(), found_.end()), found_.end());  // two triggers find each other
}

void TriggerTracker::Update(b2World& world, std::vector<ContactEvent>& events) {
    FindOverlaps(world);
    std::vector<ContactEvent> enters;
    auto before = overlaps_.begin();
    auto now = found_.begin();
    // Walks both sorted lists at once; a pair in only one of them has changed. From (1,2), (3,4)
    // to (1,2), (2,5), the first pair is skipped, (2,5) enters and (3,4) exits.
    while (before != overlaps_.end() || now != found_.end()) {
        if (now == found_.end() || (before != overlaps_.end() && *before < *now)) {
            events.push_back({ContactEvent::KIND::TRIGGER_EXIT, before->a, before->b, {}, {}});
            ++before;
        } else if (before == overlaps_.end() || *now < *before) {
            enters.push_back({ContactEvent::KIND::TRIGGER_ENTER, now->a, now->b, {}, {}});
            ++now;
        } else {
            ++before;
            ++now;
        }
    }
    // Enters wait in their own list so that the exits of this step come before them.
    events.insert(events.end(), std::make_move_iterator(enters.begin()), std::make_move_iterator(enters.end()));
    overlaps_.swap(found_);
}

}  // namespace Vorlund::Engine

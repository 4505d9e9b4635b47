#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Done.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonLibrary.h"
#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "tests/support/HeadlessWorld.h"

namespace Vorlund::Testing {

// Notes the game time at which an awaited entry let its routine go on.
class DoneWaiter : public Engine::Component {
public:
    double resumedAt = -1;
    Engine::Routine Await(std::shared_ptr<Engine::TrackEntry> entry) {
        co_await Engine::Done(std::move(entry));
        resumedAt = Engine::Time::Now();
    }
};

// A headless world with the small rigs of tests/fixtures/skeletons.
class SkeletonFixture : public ::testing::Test {
protected:
    SkeletonFixture() { Engine::SkeletonLibrary::SetRoot(HeadlessWorld::Fixtures("skeletons")); }
    ~SkeletonFixture() override { Engine::SkeletonLibrary::SetRoot(HeadlessWorld::Resources("skeletons")); }

    Engine::SkeletonAnimation* Figure(const char* rig = "arm") {
        auto* figure = world.CreateObject("figure")->AddComponent<Engine::SkeletonAnimation>();
        figure->SetSkeleton(rig);
        return figure;
    }
    // A routine on its own object, so that it outlives the figure it waits for.
    DoneWaiter* AwaitDone(std::shared_ptr<Engine::TrackEntry> entry) {
        auto* waiter = world.CreateObject("waiter")->AddComponent<DoneWaiter>();
        waiter->StartRoutine(waiter->Await(std::move(entry)));
        return waiter;
    }
    float Rotation(Engine::SkeletonAnimation* figure, const char* bone) { return figure->FindBone(bone)->rotation; }

    HeadlessWorld headless;
    Engine::World& world = headless.world();
};

}  // namespace Vorlund::Testing

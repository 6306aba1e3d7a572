/*
 * Checks that the pool grows by the count set for a template, reuses objects in the order in which
 * they came back, and leaves alone what it does not know.
 */
#include "WorldTest.h"
#include "game/lobby/rewards/pool/QueuePoolItem.h"
#include "game/lobby/rewards/pool/QueuePoolManager.h"

using namespace game;

namespace {

using QueuePoolTest = WorldTest;

TEST_F(QueuePoolTest, GrowsByItsBatchAndHandsOutWhatCameBackFirst) {
    const auto pool =
        Make("{with: QueuePoolManager, mPoolItems: [{mObject: templates/icon, mCount: 2}]}")->Get<QueuePoolManager>();
    const auto list = Object::Create("list");
    const auto take = [&] {
        const auto item = pool->GetObject("icon");
        item->SetParent(list);
        return item;
    };
    const auto first = take(), second = take();
    pool->ReleaseObject(second);
    // Comes back by being hidden, through its item, without a call to ReleaseObject.
    first->Add<QueuePoolItem>()->SetManager(pool);
    first->Hide();

    EXPECT_FALSE(second->IsShown());
    EXPECT_TRUE(take() == second);
    EXPECT_TRUE(take() == first);
    EXPECT_TRUE(first->IsShown());
    // The pool is empty by now, so it makes two more: one is taken and one stays.
    take();
    EXPECT_EQ(pool->object->FindChild("icon")->ChildCount(), 1);

    EXPECT_FALSE(pool->GetObject("unknown"));
    pool->ReleaseObject(list);
    EXPECT_TRUE(list->IsShown());
}

}  // namespace

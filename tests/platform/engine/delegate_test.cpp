/*
 * Checks how a Delegate keeps and calls an ordered list of callbacks. Method callbacks are equal
 * when target and method match, whereas each lambda callback has its own identity. Callbacks tied
 * to a component stop running once it is destroyed, which happens in World::Step and not in
 * Destroy itself.
 */
#include <gtest/gtest.h>

#include "platform/engine/delegate.h"
#include "platform/engine/world.h"

using namespace quill::engine;

namespace {
// Records each call in order; OnOther writes -1 so that the two methods can be told apart in seen.
class Observer : public Component {
    QUILL_COMPONENT(Observer)
public:
    std::vector<int> seen;
    void OnCoin(int coins) { seen.push_back(coins); }
    void OnOther(int) { seen.push_back(-1); }
};
}  // namespace

TEST(Delegate, CombinesRemovesAndDropsGoneTargets) {
    World world;
    auto* a = world.CreateObject("a")->AddComponent<Observer>();
    auto* b = world.CreateObject("b")->AddComponent<Observer>();
    Delegate<int> onCoin;
    EXPECT_TRUE(onCoin.empty());
    onCoin += Callback<int>::Method(a, &Observer::OnCoin);
    onCoin += Callback<int>::Method(b, &Observer::OnCoin);
    onCoin += Callback<int>::Method(a, &Observer::OnOther);
    onCoin(5);
    EXPECT_EQ(a->seen, (std::vector<int>{5, -1}));

    onCoin -= Callback<int>::Method(a, &Observer::OnCoin);  // an equal binding, made anew
    onCoin(6);
    EXPECT_EQ(a->seen, (std::vector<int>{5, -1, -1}));
    EXPECT_EQ(b->seen, (std::vector<int>{5, 6}));

    // Copied while b still exists, since b must not be read after the step below.
    std::vector<int> seenByB = b->seen;
    world.Destroy(b->gameObject());
    world.Step(0.1f);
    onCoin(7);  // b is gone: its entry is skipped and dropped
    // What remains is a's OnOther; the call itself removed b's entry.
    EXPECT_EQ(onCoin.size(), 1u);
    EXPECT_EQ(seenByB, (std::vector<int>{5, 6}));
}

TEST(Delegate, LambdasHaveTheirOwnIdentityAndBoundOnesDieWithTheirTarget) {
    World world;
    auto* owner = world.CreateObject("owner")->AddComponent<Observer>();
    int plain = 0, bound = 0;
    // Kept in a variable because removing a lambda later needs this same callback, not one with
    // equal code.
    Callback<> plainCb([&] { ++plain; });
    Delegate<> d;
    d += plainCb;
    d += Callback<>::Bound(owner, [&] { ++bound; });
    d -= Callback<>([&] { ++plain; });  // another lambda: not the same callback
    d();
    d -= plainCb;
    world.Destroy(owner->gameObject());
    world.Step(0.1f);
    // Runs nothing: plainCb was removed and the bound entry's owner is gone, so both counters stay
    // at 1.
    d();
    EXPECT_EQ(plain, 1);
    EXPECT_EQ(bound, 1);
    EXPECT_TRUE(d.empty());
}

TEST(Delegate, ACallbackRemovingItselfDoesNotDisturbTheCall) {
    Delegate<> d;
    int first = 0, second = 0;
    // Declared before it is assigned because the lambda captures it by reference to remove itself.
    Callback<> self;
    self = Callback<>([&] {
        ++first;
        d -= self;
    });
    d += self;
    d += Callback<>([&] { ++second; });
    // The entry after the removed one must still run in this call; the next call then reaches only
    // that one.
    d();
    d();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}

TEST(Delegate, ALambdaConvertsToADelegateOfOne) {
    int calls = 0;
    Delegate<int> d = [&](int n) { calls += n; };
    d += [&](int n) { calls += 10 * n; };
    d(2);
    // 2 from the first lambda plus 20 from the second.
    EXPECT_EQ(calls, 22);
}

TEST(Delegate, CombiningAppendsTheOthersEntriesInOrderAndKeepsTheirBindings) {
    World world;
    auto* gone = world.CreateObject("gone")->AddComponent<Observer>();
    std::vector<int> order;
    Delegate<int> first = [&](int n) { order.push_back(n); };
    Delegate<int> second = [&](int n) { order.push_back(10 * n); };
    second += Callback<int>::Method(gone, &Observer::OnCoin);
    first += second;
    // The source list grows while it is being appended, so the copy must cover just the entries
    // present at the start.
    first += first;  // with itself: its entries twice over
    world.Destroy(gone->gameObject());
    world.Step(0.1f);
    first(1);
    EXPECT_EQ(order, (std::vector<int>{1, 10, 1, 10}));
}

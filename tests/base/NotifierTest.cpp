#include "editor/base/Notifier.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace varlo;

namespace {

TEST(Notifier, TellsInSubscriptionOrderWhileTheHandlesLive) {
    Notifier<int> n;
    std::string heard;
    Subscription a = n.subscribe([&](int v) { heard += "a" + std::to_string(v); });
    {
        const Subscription b = n.subscribe([&](int v) { heard += "b" + std::to_string(v); });
        n.notify(1);
        EXPECT_EQ(n.size(), 2u);
    }
    n.notify(2);
    Subscription moved = std::move(a); // a moved handle keeps the listener; the old one is empty
    a.reset();
    n.notify(3);
    EXPECT_EQ(heard, "a1b1a2a3");
    moved.reset();
    n.notify(4);
    EXPECT_EQ(heard, "a1b1a2a3");
    EXPECT_EQ(n.size(), 0u);
}

// Listeners that change the list while they are told: one taken out is not called again (even
// later in the same round), one added is called from the next round on.
TEST(Notifier, ListenersMayChangeTheListWhileTold) {
    Notifier<> n;
    std::string heard;
    Subscription self;
    Subscription later;
    Subscription added;
    self = n.subscribe([&] {
        heard += "s";
        self.reset();
        later.reset();
        if (!added.active())
            added = n.subscribe([&] { heard += "n"; });
    });
    later = n.subscribe([&] { heard += "l"; });
    n.notify();
    EXPECT_EQ(heard, "s");
    n.notify();
    EXPECT_EQ(heard, "sn");
    EXPECT_EQ(n.size(), 1u);
}

// A listener that destroys the notifier's owner ends the round safely; the handles stay valid.
TEST(Notifier, AListenerMayDestroyTheNotifier) {
    auto n = std::make_unique<Notifier<>>();
    int told = 0;
    const Subscription first = n->subscribe([&] {
        ++told;
        n.reset();
    });
    const Subscription second = n->subscribe([&] { ++told; });
    n->notify();
    EXPECT_EQ(n, nullptr);
    EXPECT_EQ(told, 2);
    EXPECT_FALSE(first.active());
}

TEST(Notifier, AHandleMayOutliveItsNotifier) {
    auto n = std::make_unique<Notifier<>>();
    Subscription s = n->subscribe([] {});
    EXPECT_TRUE(s.active());
    n.reset();
    EXPECT_FALSE(s.active());
    s.reset();
}

} // namespace

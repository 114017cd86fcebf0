#pragma once

#include "editor/base/Subscription.h"

#include <algorithm>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <utility>

namespace varlo {

// Listeners told of each change, in the order they subscribed; subscribe() hands back the
// handle that keeps the listener in. A listener may subscribe others or unsubscribe any (itself
// included) while it is told: one taken out is not called again, one added is first called at
// the next notification.
template <class... Args> class Notifier {
public:
    using Listener = std::function<void(Args...)>;

    Notifier() : list_(std::make_shared<List>()) {}
    Notifier(const Notifier&) = delete;
    Notifier& operator=(const Notifier&) = delete;

    [[nodiscard]] Subscription subscribe(Listener listener) {
        const int id = list_->nextId++;
        list_->entries.push_back({id, true, std::move(listener)});
        ++list_->live;
        return Subscription(list_, id);
    }

    void notify(Args... args) const {
        if (list_->live == 0)
            return;
        // A listener may destroy the notifier's owner: the list lives until the round ends.
        const std::shared_ptr<List> keep = list_;
        List& list = *keep;
        // A deque keeps the entries in place while listeners are added behind them; entries
        // taken out meanwhile are only marked, and dropped once no notification runs.
        struct Depth {
            List& list;
            explicit Depth(List& l) : list(l) { ++list.depth; }
            ~Depth() {
                if (--list.depth == 0 && list.entries.size() != list.live)
                    std::erase_if(list.entries, [](const Entry& e) { return !e.live; });
            }
        } depth(list);
        const std::size_t count = list.entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            const Entry& e = list.entries[i];
            if (e.live)
                e.listener(args...);
        }
    }

    // Listeners subscribed now.
    std::size_t size() const { return list_->live; }

private:
    struct Entry {
        int id;
        bool live;
        Listener listener;
    };
    struct List final : ListenerRegistry {
        std::deque<Entry> entries;
        std::size_t live = 0;
        int nextId = 1;
        int depth = 0;
        void remove(int id) override {
            const auto it = std::find_if(entries.begin(), entries.end(),
                                         [id](const Entry& e) { return e.id == id && e.live; });
            if (it == entries.end())
                return;
            --live;
            if (depth > 0)
                it->live = false; // the listener may be the one running now
            else
                entries.erase(it);
        }
    };
    // Shared with the subscriptions' weak references only.
    std::shared_ptr<List> list_;
};

} // namespace varlo

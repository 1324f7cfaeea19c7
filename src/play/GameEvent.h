#pragma once

#include <deque>
#include <functional>
#include <utility>

// A multicast event: handlers run in the order they were added; raising with none does nothing.
// Raising allocates nothing. A handler added while the event is raised runs from the next raise
// on; one removed while it is raised does not run any more.
template <class... A>
class GameEvent {
  public:
    using Handler = std::function<void(A...)>;

    // Returns an id for Remove.
    int Add(Handler h) {
        handlers.emplace_back(++lastId, std::move(h));
        return lastId;
    }
    void Remove(int id) {
        for (auto it = handlers.begin(); it != handlers.end(); ++it) {
            if (it->first != id) continue;
            if (raising > 0)
                it->second = nullptr;  // erased once the raise is over
            else
                handlers.erase(it);
            return;
        }
    }
    void Raise(A... args) {
        ++raising;
        // Indexes, since a deque keeps its elements in place while handlers are appended.
        for (size_t i = 0, n = handlers.size(); i < n; ++i)
            if (handlers[i].second) handlers[i].second(args...);
        if (--raising == 0) std::erase_if(handlers, [](const auto& e) { return !e.second; });
    }
    bool empty() const { return handlers.empty(); }

  private:
    std::deque<std::pair<int, Handler>> handlers;
    int lastId = 0;
    int raising = 0;
};

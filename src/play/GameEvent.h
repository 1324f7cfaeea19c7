#pragma once

#include <functional>
#include <utility>
#include <vector>

// A multicast event: handlers run in the order they were added; raising with none does nothing.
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
        std::erase_if(handlers, [id](const auto& e) { return e.first == id; });
    }
    void Raise(A... args) const {
        const auto snapshot = handlers;  // a handler may add or remove others
        for (const auto& e : snapshot)
            e.second(args...);
    }
    bool empty() const { return handlers.empty(); }

  private:
    std::vector<std::pair<int, Handler>> handlers;
    int lastId = 0;
};

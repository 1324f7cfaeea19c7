#pragma once

#include <functional>
#include <vector>

namespace engine {

// The event of a control (click, value changed, submit). Two kinds of listeners, called in
// this order: persistent ones, bound by the scene file, each of which can be switched off on
// its own; then the ones code adds at run time. A listener may add or remove listeners while
// the event runs: the call works on a copy of the lists.
template <class... Args>
class UiEvent {
  public:
    using Listener = std::function<void(Args...)>;

    int AddListener(Listener listener) {
        runtime.push_back({++lastId, std::move(listener)});
        return lastId;
    }
    void RemoveListener(int id) {
        std::erase_if(runtime, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { runtime.clear(); }  // persistent listeners stay, as bound

    void AddPersistentListener(Listener listener) { persistent.push_back({true, std::move(listener)}); }
    int GetPersistentEventCount() const { return static_cast<int>(persistent.size()); }
    // Out-of-range indexes are ignored.
    void SetPersistentListenerState(int index, bool on) {
        if (index >= 0 && index < GetPersistentEventCount()) persistent[static_cast<size_t>(index)].on = on;
    }
    int listenerCount() const { return static_cast<int>(runtime.size()); }

    void Invoke(Args... args) const {
        const auto bound = persistent;
        const auto added = runtime;
        for (const auto& p : bound)
            if (p.on && p.call) p.call(args...);
        for (const auto& e : added)
            if (e.call) e.call(args...);
    }

  private:
    struct Entry {
        int id;
        Listener call;
    };
    struct Bound {
        bool on;
        Listener call;
    };
    std::vector<Bound> persistent;
    std::vector<Entry> runtime;
    int lastId = 0;
};

}  // namespace engine

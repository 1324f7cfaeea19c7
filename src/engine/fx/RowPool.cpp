#include "engine/fx/RowPool.h"

#include <algorithm>

namespace engine {

RowPool::RowPool(int count) {
    // A frame's rows keep eight threads busy; more only wait on each other when the machine is
    // busy with other work.
    if (count <= 0) count = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 8);
    for (int i = 1; i < count; ++i)
        threads.emplace_back([this] { Worker(); });
}

RowPool::~RowPool() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    for (auto& t : threads)
        t.join();
}

RowPool& RowPool::Shared() {
    static RowPool pool;
    return pool;
}

void RowPool::Run(int rowCount, const std::function<void(int, int)>& work) {
    if (rowCount <= 0) return;
    const int workers = static_cast<int>(threads.size()) + 1;
    if (workers == 1 || rowCount < 64) {
        work(0, rowCount);
        return;
    }
    std::unique_lock lock(mutex);
    job = &work;
    rows = rowCount;
    bands = std::min(rowCount, workers * 4);
    bandSize = (rowCount + bands - 1) / bands;
    bands = (rowCount + bandSize - 1) / bandSize;
    nextBand = 0;
    finished = 0;
    ++generation;
    wake.notify_all();
    // The calling thread works too.
    while (nextBand < bands) {
        const int band = nextBand++;
        lock.unlock();
        work(band * bandSize, std::min(rowCount, (band + 1) * bandSize));
        lock.lock();
        ++finished;
    }
    done.wait(lock, [this] { return finished == bands; });
    job = nullptr;
}

void RowPool::Worker() {
    unsigned seen = 0;
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [&] { return stopping || (generation != seen && job && nextBand < bands); });
        if (stopping) return;
        seen = generation;
        while (job && nextBand < bands) {
            const int band = nextBand++;
            const auto* work = job;
            const int total = rows, size = bandSize;
            lock.unlock();
            (*work)(band * size, std::min(total, (band + 1) * size));
            lock.lock();
            if (++finished == bands) done.notify_all();
        }
    }
}

}  // namespace engine

#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// A few worker threads that split row ranges of a picture between them. Each row goes to
// exactly one call, so the result never depends on the number of threads.
class RowPool {
  public:
    explicit RowPool(int threads = 0);  // 0: the machine's cores, at most 8
    ~RowPool();
    RowPool(const RowPool&) = delete;
    RowPool& operator=(const RowPool&) = delete;

    // Calls work(begin, end) over [0, rows) in bands, and returns when all are done.
    void Run(int rows, const std::function<void(int begin, int end)>& work);

    // A pool shared by the renderer and the image effects.
    static RowPool& Shared();

  private:
    void Worker();

    std::vector<std::thread> threads;
    std::mutex mutex;
    std::condition_variable wake, done;
    const std::function<void(int, int)>* job = nullptr;
    int rows = 0, bandSize = 1, nextBand = 0, bands = 0, finished = 0;
    unsigned generation = 0;
    bool stopping = false;
};

}  // namespace engine

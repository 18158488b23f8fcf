#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

/// Runs `work` for every index below `count` on all cores and returns when all are done. The work must not touch
/// the engine: it is for decoding files side by side.
void parallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

/// A few threads that run work in the background, oldest first. The work must not touch the engine. With no
/// threads, nothing posted ever runs. Work still waiting when the pool goes is dropped.
class Workers {
public:
    explicit Workers(int threads);
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;
    ~Workers();

    int threads() const { return static_cast<int>(threads_.size()); }
    void post(std::function<void()> work);

private:
    void serve(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<std::function<void()>> queue_;
    std::vector<std::jthread> threads_;
};

} // namespace engine

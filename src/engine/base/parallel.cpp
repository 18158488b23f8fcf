/*
 * Shares work among threads in two ways: parallelFor hands out indices through an atomic counter
 * and blocks until all are done, while Workers keeps threads that take jobs from a queue guarded
 * by mutex_.
 */
#include "engine/base/parallel.hpp"

#include <algorithm>
#include <atomic>

namespace engine {

void parallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    const auto drain = [&] {
        for (std::size_t index = next++; index < count; index = next++) work(index);
    };
    // Declared after next and drain, so its destructor joins the threads before what they refer to
    // goes.
    std::vector<std::jthread> workers;
    const std::size_t threads = std::min<std::size_t>(count, std::thread::hardware_concurrency());
    // Starts at 1 because the caller drains too; if hardware_concurrency gives 0, it works alone.
    for (std::size_t i = 1; i < threads; ++i) workers.emplace_back(drain);
    drain();
}

Workers::Workers(int threads) {
    for (int i = 0; i < threads; ++i) {
        threads_.emplace_back([this](const std::stop_token& stop) { serve(stop); });
    }
}

Workers::~Workers() {
    for (std::jthread& thread : threads_) thread.request_stop();
    threads_.clear(); // joins them
}

void Workers::post(std::function<void()> work) {
    if (threads_.empty()) return;
    {
        const std::scoped_lock lock(mutex_);
        queue_.push_back(std::move(work));
    }
    wake_.notify_one();
}

void Workers::serve(const std::stop_token& stop) {
    while (true) {
        std::function<void()> work;
        {
            std::unique_lock lock(mutex_);
            if (!wake_.wait(lock, stop, [this] { return !queue_.empty(); })) return;
            work = std::move(queue_.front());
            queue_.pop_front();
        }
        // Runs unlocked, so other threads can post and take work meanwhile.
        work();
    }
}

} // namespace engine

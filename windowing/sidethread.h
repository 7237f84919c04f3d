// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <pthread.h>
#include <sched.h>

namespace windowing {

// A thread for work done beside the one starting it, started on another processor where
// the process may use one. Linux often starts a new thread on its starter's processor;
// the starter, displaced, then waits or moves to a processor whose caches are cold, and
// loses about half of what the work beside it was to save. Once started, the thread may
// run anywhere the starter may, as may the threads it starts.
class SideThread {
public:
    explicit SideThread(std::function<void()> work);
    ~SideThread();
    SideThread(const SideThread&) = delete;
    SideThread& operator=(const SideThread&) = delete;

    // False if no thread could be made: the work is not done.
    bool started() const { return started_; }
    // The processor the thread was kept off, or -1 where there was none to keep it off.
    int keptOff() const { return keptOff_; }
    // Once joined: the processor the thread started on.
    int startedOn() const { return startedOn_; }
    void join();

private:
    static void* run(void* self);

    std::function<void()> work_;
    int keptOff_ = -1;
    cpu_set_t allowed_; // the starter's processors
    int startedOn_ = -1;
    pthread_t thread_{};
    bool started_ = false;
};

} // namespace windowing

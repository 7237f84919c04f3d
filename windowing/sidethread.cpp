// SPDX-License-Identifier: MIT
#include "sidethread.h"

#include <sched.h>

namespace windowing {

SideThread::SideThread(std::function<void()> work) : work_(std::move(work))
{
    CPU_ZERO(&allowed_);
    const int here = sched_getcpu();
    pthread_attr_t attributes;
    // More than one allowed processor is needed, so that taking this one out leaves a set that is
    // not empty: {0, 1, 2} started from 1 becomes {0, 2}.
    if (here >= 0 && sched_getaffinity(0, sizeof allowed_, &allowed_) == 0 && CPU_ISSET(here, &allowed_)
        && CPU_COUNT(&allowed_) > 1 && pthread_attr_init(&attributes) == 0) {
        cpu_set_t others = allowed_;
        CPU_CLR(here, &others);
        if (pthread_attr_setaffinity_np(&attributes, sizeof others, &others) == 0) {
            // Set before the thread is made, since run() reads it there to decide whether to widen
            // its processors again.
            keptOff_ = here;
            started_ = pthread_create(&thread_, &attributes, &SideThread::run, this) == 0;
        }
        pthread_attr_destroy(&attributes);
    }
    if (!started_) { // nowhere else to go, or a set of processors the system refuses: anywhere
        keptOff_ = -1;
        started_ = pthread_create(&thread_, nullptr, &SideThread::run, this) == 0;
    }
}

SideThread::~SideThread()
{
    join();
}

void SideThread::join()
{
    if (started_)
        pthread_join(thread_, nullptr);
    // Makes a second join harmless, such as the destructor's after an explicit one.
    started_ = false;
}

void* SideThread::run(void* self)
{
    auto* side = static_cast<SideThread*>(self);
    side->startedOn_ = sched_getcpu();
    // Gives back the starter's full set before the work runs, because threads made by the work
    // inherit it.
    if (side->keptOff_ >= 0)
        sched_setaffinity(0, sizeof side->allowed_, &side->allowed_);
    side->work_();
    return nullptr;
}

} // namespace windowing

// SPDX-License-Identifier: MIT
#include "sidethread.h"

#include <sched.h>

namespace windowing {

SideThread::SideThread(std::function<void()> work) : work_(std::move(work))
{
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0)
        return;
    cpu_set_t others;
    CPU_ZERO(&others);
    CPU_ZERO(&allowed_);
    const int here = sched_getcpu();
    if (here >= 0 && sched_getaffinity(0, sizeof others, &others) == 0 && CPU_ISSET(here, &others)
        && CPU_COUNT(&others) > 1) {
        allowed_ = others;
        CPU_CLR(here, &others);
        if (pthread_attr_setaffinity_np(&attributes, sizeof others, &others) == 0)
            keptOff_ = here;
    }
    started_ = pthread_create(&thread_, &attributes, &SideThread::run, this) == 0;
    if (!started_ && keptOff_ >= 0) { // a processor set the system refuses: anywhere, then
        keptOff_ = -1;
        pthread_attr_destroy(&attributes);
        pthread_attr_init(&attributes);
        started_ = pthread_create(&thread_, &attributes, &SideThread::run, this) == 0;
    }
    pthread_attr_destroy(&attributes);
}

SideThread::~SideThread()
{
    join();
}

void SideThread::join()
{
    if (started_)
        pthread_join(thread_, nullptr);
    started_ = false;
}

void* SideThread::run(void* self)
{
    auto* side = static_cast<SideThread*>(self);
    side->startedOn_ = sched_getcpu();
    if (side->keptOff_ >= 0)
        sched_setaffinity(0, sizeof side->allowed_, &side->allowed_);
    side->work_();
    return nullptr;
}

} // namespace windowing

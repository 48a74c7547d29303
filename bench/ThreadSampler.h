#pragma once
// A sampling profiler for the calling thread: every `intervalUs` of that thread's user CPU time it
// notes where the thread was. Afterwards each sample is put down to the first code on its stack that is
// not the C/C++ runtime (malloc, memcpy and string work count for whoever called them): the
// program itself, Bullet, or the rest (GL driver, window system, their JIT code).
#include <cstddef>

namespace bench {

class ThreadSampler {
public:
    struct Shares {
        size_t samples = 0;
        double program = 0;      // the game and its engine (the executable's own code)
        double programSelf = 0;  // of which with the executable's code on top
        double bullet = 0;
        double other = 0;        // GL, SDL, X and the rest
        double runtime = 0;      // only runtime code on the stack as far as it unwinds
    };

    explicit ThreadSampler(int intervalUs = 250);
    ~ThreadSampler();
    ThreadSampler(const ThreadSampler&) = delete;
    ThreadSampler& operator=(const ThreadSampler&) = delete;

    void Start();  // begins (or resumes) sampling the calling thread
    void Stop();
    Shares shares() const;

private:
    int intervalUs_;
    int perfFd_ = -1;       // the kernel's task clock, where the machine allows it
    void* timer_ = nullptr;  // else a thread CPU-time timer
};

}  // namespace bench

/*
 * Interrupts one thread at a steady interval of its own CPU time, stores the interrupted address
 * with a short backtrace, and later sorts the samples by the module they fall in. The constructor
 * sets up the buffer, the signal handler and a clock source; Start and Stop switch that clock, and
 * shares() looks the modules up afterwards, which keeps dladdr out of the handler. Handler and
 * sampler meet in the file-level buffer and counter. Construct it on the thread to be measured,
 * because the constructor ties the clock to its caller.
 */
#include "ThreadSampler.h"

#include <dlfcn.h>
#include <execinfo.h>
#include <fcntl.h>
#include <linux/perf_event.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <time.h>
#include <ucontext.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <map>
#include <string>

namespace bench {

namespace {

// The handler's own frames take some of these entries, so fewer than 16 are left for the
// interrupted code.
constexpr int kDepth = 16;
// 131072 samples, about 33 s of CPU time at 250 us each; OnSample drops what comes after.
constexpr size_t kCapacity = 1 << 17;

struct Sample {
    void* pc;
    int depth;
    void* frames[kDepth];
};

Sample* samples = nullptr;  // one profiler at a time
std::atomic<size_t> taken{0};

// SIGPROF stays blocked while its handler runs, so the separate load and store of the counter
// cannot interleave with another sample on this thread.
void OnSample(int, siginfo_t*, void* context) {
    const size_t i = taken.load(std::memory_order_relaxed);
    if (!samples || i >= kCapacity) return;
    Sample& s = samples[i];
    s.pc = reinterpret_cast<void*>(static_cast<ucontext_t*>(context)->uc_mcontext.gregs[REG_RIP]);
    s.depth = backtrace(s.frames, kDepth);
    taken.store(i + 1, std::memory_order_relaxed);
}

enum class Group { Program, Bullet, Runtime, Other };

Group GroupOf(void* pc, std::map<const void*, Group>& byModule) {
    Dl_info info{};
    if (!dladdr(pc, &info) || !info.dli_fbase) return Group::Other;  // JIT code
    auto it = byModule.find(info.dli_fbase);
    if (it != byModule.end()) return it->second;
    Dl_info self{};
    dladdr(reinterpret_cast<void*>(&OnSample), &self);
    Group g = Group::Other;
    const std::string file = info.dli_fname ? info.dli_fname : "";
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name;
    // "/lib/libc.so.6" becomes "libc.so.6".
    const std::string base = file.substr(file.rfind('/') + 1);
    auto starts = [&base](const char* p) { return base.rfind(p, 0) == 0; };
    if (info.dli_fbase == self.dli_fbase) g = Group::Program;
    else if (starts("libBullet") || starts("libLinearMath")) g = Group::Bullet;
    else if (starts("libc.") || starts("libc-") || starts("libstdc++") || starts("libm.") || starts("libgcc_s") ||
             starts("ld-linux") || starts("libpthread"))
        g = Group::Runtime;
    byModule[info.dli_fbase] = g;
    return g;
}

}  // namespace

ThreadSampler::ThreadSampler(int intervalUs) : intervalUs_(intervalUs) {
    samples = new Sample[kCapacity];
    taken = 0;
    void* warm[2];
    backtrace(warm, 2);  // loads the unwinder now, not inside the first signal
    struct sigaction sa {};
    sa.sa_sigaction = OnSample;
    sa.sa_flags = SA_SIGINFO | SA_RESTART;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGPROF, &sa, nullptr);
    const pid_t tid = static_cast<pid_t>(syscall(SYS_gettid));
    // The kernel's task clock counts this thread's CPU time finely and signals the thread at each
    // period; a thread CPU-time timer would only fire on scheduler ticks.
    perf_event_attr attr{};
    attr.size = sizeof attr;
    attr.type = PERF_TYPE_SOFTWARE;
    attr.config = PERF_COUNT_SW_TASK_CLOCK;
    // In nanoseconds: 250 us becomes 250000.
    attr.sample_period = static_cast<unsigned long long>(intervalUs) * 1000ull;
    attr.disabled = 1;
    attr.exclude_kernel = 1;
    attr.exclude_hv = 1;
    attr.wakeup_events = 1;
    const int fd = static_cast<int>(syscall(SYS_perf_event_open, &attr, tid, -1, -1, PERF_FLAG_FD_CLOEXEC));
    if (fd >= 0) {
        // Owner by thread id, so the signal interrupts the measured thread and not another one of
        // the process; F_SETSIG replaces the default SIGIO.
        f_owner_ex owner{F_OWNER_TID, tid};
        if (fcntl(fd, F_SETOWN_EX, &owner) == 0 && fcntl(fd, F_SETSIG, SIGPROF) == 0 &&
            fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_ASYNC) == 0) {
            perfFd_ = fd;
            return;
        }
        close(fd);
    }
    // Reached when the perf event cannot be opened or wired to the signal. If timer_create fails
    // too, timer_ stays null, Start does nothing and shares() reports zeros.
    sigevent ev{};
    ev.sigev_notify = SIGEV_THREAD_ID;
    ev.sigev_signo = SIGPROF;
    ev._sigev_un._tid = tid;
    auto* timer = new timer_t;
    if (timer_create(CLOCK_THREAD_CPUTIME_ID, &ev, timer) == 0) timer_ = timer;
    else delete timer;
}

ThreadSampler::~ThreadSampler() {
    Stop();
    if (perfFd_ >= 0) close(perfFd_);
    if (timer_) {
        timer_delete(*static_cast<timer_t*>(timer_));
        delete static_cast<timer_t*>(timer_);
    }
    // Ignored, not reset to the default, because the default action of SIGPROF ends the process.
    signal(SIGPROF, SIG_IGN);
    delete[] samples;
    samples = nullptr;
}

void ThreadSampler::Start() {
    if (perfFd_ >= 0) {
        ioctl(perfFd_, PERF_EVENT_IOC_ENABLE, 0);
        return;
    }
    if (!timer_) return;
    itimerspec every{};
    every.it_interval.tv_nsec = intervalUs_ * 1000L;
    // A zero it_value would leave the timer disarmed, so the first tick is set to one full
    // interval.
    every.it_value = every.it_interval;
    timer_settime(*static_cast<timer_t*>(timer_), 0, &every, nullptr);
}

void ThreadSampler::Stop() {
    if (perfFd_ >= 0) {
        ioctl(perfFd_, PERF_EVENT_IOC_DISABLE, 0);
        return;
    }
    if (!timer_) return;
    itimerspec off{};
    timer_settime(*static_cast<timer_t*>(timer_), 0, &off, nullptr);
}

ThreadSampler::Shares ThreadSampler::shares() const {
    Shares out;
    const size_t n = taken.load();
    if (n == 0) return out;
    std::map<const void*, Group> byModule;
    size_t program = 0, self = 0, bullet = 0, other = 0, runtime = 0;
    for (size_t i = 0; i < n; ++i) {
        const Sample& s = samples[i];
        // The unwound stack starts in the handler: skip to the interrupted code.
        int from = 0;
        while (from < s.depth && s.frames[from] != s.pc) ++from;
        Group top = GroupOf(s.pc, byModule);
        Group g = top;
        // Walks outwards past runtime frames: malloc called from Bullet counts as Bullet. If the
        // interrupted address is not in the backtrace, its own group stands.
        if (from < s.depth)
            for (int f = from; f < s.depth && (g = GroupOf(s.frames[f], byModule)) == Group::Runtime; ++f) {}
        switch (g) {
            case Group::Program: ++program; break;
            case Group::Bullet: ++bullet; break;
            case Group::Runtime: ++runtime; break;
            case Group::Other: ++other; break;
        }
        if (top == Group::Program) ++self;
    }
    // The program, bullet, runtime and other shares add up to 1; programSelf is a part of program.
    const double d = static_cast<double>(n);
    out.samples = n;
    out.program = program / d;
    out.programSelf = self / d;
    out.bullet = bullet / d;
    out.other = other / d;
    out.runtime = runtime / d;
    return out;
}

}  // namespace bench

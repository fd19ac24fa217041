/*
 * Linux CPU affinity and /proc readings for the load benchmark. Threads, or every task of a
 * process, are confined to one CPU through a single-bit cpu_set_t. CPU time and resident size are
 * parsed from /proc/<pid>/stat and /proc/<pid>/status. Each reader returns 0 when its file cannot
 * be opened or parsed.
 */
#include "CpuSet.h"

#include <dirent.h>
#include <pthread.h>
#include <sched.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace CpuSet {

namespace {

cpu_set_t only(int cpu)
{
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(cpu, &set);
    return set;
}

}  // namespace

void pinThisThread(int cpu)
{
    const cpu_set_t set = only(cpu);
    pthread_setaffinity_np(pthread_self(), sizeof set, &set);
}

void unpinThisThread()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        CPU_SET(cpu, &set);
    pthread_setaffinity_np(pthread_self(), sizeof set, &set);
}

void pinProcess(pid_t pid, int cpu)
{
    const cpu_set_t set = only(cpu);
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* dir = ::opendir(tasks.c_str());
    if (!dir)
        return;
    // Each entry is a thread id; "." and ".." give 0 from atoi and are skipped by the check below.
    while (const dirent* entry = ::readdir(dir)) {
        const pid_t task = static_cast<pid_t>(std::atoi(entry->d_name));
        if (task > 0)
            ::sched_setaffinity(task, sizeof set, &set);
    }
    ::closedir(dir);
}

double cpuSeconds(pid_t pid, pid_t tid)
{
    // With tid 0 the process-wide stat is read, otherwise that one thread's.
    const std::string path = "/proc/" + std::to_string(pid) + (tid ? "/task/" + std::to_string(tid) : "") + "/stat";
    FILE* file = std::fopen(path.c_str(), "r");
    if (!file)
        return 0;
    char line[1024] = {};
    const bool read = std::fgets(line, sizeof line, file) != nullptr;
    std::fclose(file);
    // The fields after the command's closing parenthesis: state is the 3rd field, utime the 14th.
    const char* at = read ? std::strrchr(line, ')') : nullptr;
    if (!at)
        return 0;
    unsigned long long utime = 0, stime = 0;
    // The last ')' is used because a command name can hold one. After it come state and ten
    // skipped numbers, then utime and stime, the 14th and 15th fields.
    if (std::sscanf(at + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %llu %llu", &utime, &stime) != 2)
        return 0;
    // Ticks become seconds: 250 ticks at 100 ticks a second give 2.5.
    return static_cast<double>(utime + stime) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

pid_t threadId()
{
    return static_cast<pid_t>(::syscall(SYS_gettid));
}

long residentKib(pid_t pid)
{
    const std::string path = "/proc/" + std::to_string(pid) + "/status";
    FILE* file = std::fopen(path.c_str(), "r");
    if (!file)
        return 0;
    char line[256];
    long kib = 0;
    while (std::fgets(line, sizeof line, file)) {
        // The VmRSS value is in kB; atol skips the leading blanks and stops at " kB".
        if (std::strncmp(line, "VmRSS:", 6) == 0)
            kib = std::atol(line + 6);
    }
    std::fclose(file);
    return kib;
}

}  // namespace CpuSet

#pragma once

#include <sys/types.h>

// Where the benchmark's parts run, and what a process holds in memory.
namespace CpuSet {

// Keeps the calling thread on one CPU.
void pinThisThread(int cpu);
// Lets the calling thread run on every CPU again.
void unpinThisThread();
// Keeps every thread of a running process on one CPU.
void pinProcess(pid_t pid, int cpu);
// The CPU time, user and system, that a process (tid 0) or one of its threads has used, in seconds.
double cpuSeconds(pid_t pid, pid_t tid = 0);
// The calling thread's id, for cpuSeconds.
pid_t threadId();
// The process's resident size in KiB, from /proc; 0 when it cannot be read.
long residentKib(pid_t pid);

}  // namespace CpuSet

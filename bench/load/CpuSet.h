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
// The process's resident size in KiB, from /proc; 0 when it cannot be read.
long residentKib(pid_t pid);

}  // namespace CpuSet

#pragma once

#include <sys/types.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

// The yardsticks the server is measured against: a UDP echo on 127.0.0.1, one thread pinned to a
// CPU, that sends every datagram back to where it came from. Bare: recvfrom and sendto, one
// datagram at a time. Batched: recvmmsg and sendmmsg, up to 64 datagrams a call.
class EchoTarget {
public:
    enum class Kind { Bare, Batched };

    EchoTarget(Kind kind, uint16_t port, int cpu);
    ~EchoTarget();
    EchoTarget(const EchoTarget&) = delete;
    EchoTarget& operator=(const EchoTarget&) = delete;

    // Binds and starts answering; false with the reason when the port cannot be bound.
    bool start(std::string* error);
    void stop();
    // The CPU time its thread has used so far, in seconds.
    double cpuSeconds() const;

private:
    void serveBare();
    void serveBatched();

    Kind kind_;
    uint16_t port_;
    int cpu_;
    int fd_ = -1;
    std::atomic<bool> stopping_{false};
    std::atomic<pid_t> threadId_{0};
    std::thread thread_;
};

#pragma once

#include <netinet/in.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

// Players on loopback that keep a fixed number of requests in flight to one UDP target: each
// answer that comes back is timed against the oldest request of its player (a target answers in
// order) and replaced at once by a new request. The players are shared among a few threads, each
// pinned to a CPU of its own, and read and write in batches, so that the driver is never what
// limits the figures.
class LoadDriver {
public:
    struct Player {
        std::string address;  // the player's own 127.x.y.z, bound on the client port
        std::string request;  // the datagram it sends again and again
    };
    struct Figures {
        double answersPerSecond = 0;
        double p50Micros = 0;
        double p99Micros = 0;
        long long answers = 0;
        long long lost = 0;  // requests given up after a silence, sent again
        double targetCpuSeconds = 0;  // what the target used meanwhile, when it was asked
    };

    // target: 127.0.0.1 and the port the target listens on; inFlight: requests kept out in all,
    // shared evenly among the players; cpus: one driver thread per CPU.
    LoadDriver(std::vector<Player> players, uint16_t clientPort, uint16_t targetPort, int inFlight,
               std::vector<int> cpus);
    ~LoadDriver();
    LoadDriver(const LoadDriver&) = delete;
    LoadDriver& operator=(const LoadDriver&) = delete;

    // Binds every player's socket; false with the reason when one cannot be bound.
    bool bind(std::string* error);

    // Warms up, then measures for the given seconds. targetCpuSeconds, when given, tells the CPU
    // time the target has used so far: a machine busy with other work takes CPU from the target,
    // and answers per CPU second stay comparable where answers per second do not.
    Figures run(double warmupSeconds, double seconds, const std::function<double()>& targetCpuSeconds = {});

    // The same load without measuring, until stop(): for probes that watch the target meanwhile.
    void start();
    void stop();

private:
    struct Slot;
    void drive(std::vector<Slot*> slots, int cpu, std::vector<uint32_t>* latencies, long long* answers);

    std::vector<Player> players_;
    uint16_t clientPort_;
    sockaddr_in target_{};
    int inFlight_;
    std::vector<int> cpus_;
    std::vector<Slot*> slots_;
    std::atomic<int> phase_{0};  // 0 warm-up, 1 measuring, 2 stopping
    std::vector<std::thread> threads_;
    std::vector<std::vector<uint32_t>> latencies_;
    std::vector<long long> answers_;
};

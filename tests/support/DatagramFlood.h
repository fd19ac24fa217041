#pragma once

#include <QByteArray>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

// A flood for the built server: threads that send one datagram to the server port of 127.0.0.1
// over and over, as fast as they can, waiting for no answer, until stopped (or destroyed).
class DatagramFlood {
public:
    // Each thread calls atStart with its number first (a benchmark pins it to a CPU there).
    explicit DatagramFlood(QByteArray datagram, int threads = 1, std::function<void(int)> atStart = {});
    ~DatagramFlood();
    DatagramFlood(const DatagramFlood&) = delete;
    DatagramFlood& operator=(const DatagramFlood&) = delete;

    void stop();

private:
    std::atomic<bool> flooding_{true};
    std::vector<std::thread> threads_;
};

/*
 * Runs a UDP load against one loopback target and turns the answers into throughput, latency
 * percentiles and loss. bind() must come first: it makes one nonblocking socket per player, each
 * with its share of the in-flight total. start() deals the slots to one thread per CPU entry, and
 * run() moves phase_ from warm-up to measuring. stop() then sets phase_ to stopping, joins the
 * threads and drains the sockets. Each thread writes only its own latency vector and answer
 * counter, and run() merges them after the join.
 */
#include "LoadDriver.h"

#include "CpuSet.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

namespace {

// Size of each slot's ring of send times and of each sendmmsg/recvmmsg batch.
constexpr int Batch = 64;
constexpr uint64_t SilenceNs = 300'000'000;  // a player that hears nothing this long sends its window again

uint64_t nowNs()
{
    return static_cast<uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count());
}

double percentile(std::vector<uint32_t>& values, double share)
{
    if (values.empty())
        return 0;
    const size_t at = std::min(values.size() - 1, static_cast<size_t>(share * static_cast<double>(values.size())));
    std::nth_element(values.begin(), values.begin() + static_cast<long>(at), values.end());
    return values[at] / 1000.0;
}

}  // namespace

// One player: its socket, its window and the send times of its requests in flight, oldest first.
struct LoadDriver::Slot {
    int fd = -1;
    std::string request;
    int window = 0;
    uint64_t sentAt[Batch] = {};
    int head = 0;
    int count = 0;
    uint64_t lastHeard = 0;
    long long lost = 0;
};

LoadDriver::LoadDriver(std::vector<Player> players, uint16_t clientPort, uint16_t targetPort, int inFlight,
                       std::vector<int> cpus)
    : players_(std::move(players)), clientPort_(clientPort), inFlight_(inFlight), cpus_(std::move(cpus))
{
    target_.sin_family = AF_INET;
    target_.sin_port = htons(targetPort);
    target_.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (cpus_.empty())
        cpus_.push_back(-1);
}

LoadDriver::~LoadDriver()
{
    stop();
    for (Slot* slot : slots_) {
        if (slot->fd >= 0)
            ::close(slot->fd);
        delete slot;
    }
}

bool LoadDriver::bind(std::string* error)
{
    const int count = static_cast<int>(players_.size());
    for (int i = 0; i < count; ++i) {
        auto* slot = new Slot;
        slots_.push_back(slot);
        slot->request = players_[static_cast<size_t>(i)].request;
        // Splits inFlight evenly, and the first inFlight % count players take one more: 10 over 4
        // players gives windows 3, 3, 2, 2.
        slot->window = inFlight_ / count + (i < inFlight_ % count ? 1 : 0);
        slot->fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        sockaddr_in own{};
        own.sin_family = AF_INET;
        // All players bind the same client port and are told apart only by their own loopback
        // address.
        own.sin_port = htons(clientPort_);
        ::inet_pton(AF_INET, players_[static_cast<size_t>(i)].address.c_str(), &own.sin_addr);
        // A failed slot is already in slots_, so the destructor still frees it, and it closes the
        // fd only when the socket was created; errno comes from whichever of socket or bind
        // failed.
        if (slot->fd < 0 || ::bind(slot->fd, reinterpret_cast<sockaddr*>(&own), sizeof own) != 0) {
            if (error)
                *error = players_[static_cast<size_t>(i)].address + ": " + std::strerror(errno);
            return false;
        }
    }
    return true;
}

// Body of one driver thread. It fills every slot's window, then polls with a 20 ms timeout until
// phase_ is 2, so it notices stop() within about that long. Answers are matched to send times
// oldest first.
void LoadDriver::drive(std::vector<Slot*> slots, int cpu, std::vector<uint32_t>* latencies, long long* answers)
{
    if (cpu >= 0)
        CpuSet::pinThisThread(cpu);
    std::vector<pollfd> fds;
    for (Slot* slot : slots)
        fds.push_back({slot->fd, POLLIN, 0});

    // Static thread_local keeps these 128 KiB of receive buffers off the thread's stack, one set
    // per driver thread.
    static thread_local char buffers[Batch][2048];
    mmsghdr in[Batch];
    iovec inVec[Batch];
    mmsghdr out[Batch];
    iovec outVec[Batch];

    // Only the datagrams sendmmsg accepted get a send time; a short count or -1 records fewer or
    // none.
    auto sendSome = [&](Slot& slot, int n, uint64_t now) {
        std::memset(out, 0, sizeof out);
        for (int k = 0; k < n; ++k) {
            outVec[k] = {slot.request.data(), slot.request.size()};
            out[k].msg_hdr.msg_iov = &outVec[k];
            out[k].msg_hdr.msg_iovlen = 1;
            out[k].msg_hdr.msg_name = &target_;
            out[k].msg_hdr.msg_namelen = sizeof target_;
        }
        const int sent = ::sendmmsg(slot.fd, out, static_cast<unsigned>(n), 0);
        for (int k = 0; k < sent; ++k) {
            // The tail is head + count modulo Batch: with head 62 and count 3, the time goes to
            // index 1.
            slot.sentAt[(slot.head + slot.count) % Batch] = now;
            ++slot.count;
        }
    };

    const uint64_t start = nowNs();
    for (Slot* slot : slots) {
        slot->lastHeard = start;
        sendSome(*slot, slot->window, start);
    }

    // Relaxed loads suffice: phase_ only decides what is counted, and the results are read after
    // join, which orders them.
    while (phase_.load(std::memory_order_relaxed) != 2) {
        ::poll(fds.data(), fds.size(), 20);
        const uint64_t now = nowNs();
        const bool measuring = phase_.load(std::memory_order_relaxed) == 1;
        for (size_t i = 0; i < slots.size(); ++i) {
            Slot& slot = *slots[i];
            if (fds[i].revents & POLLIN) {
                for (;;) {
                    std::memset(in, 0, sizeof in);
                    for (int k = 0; k < Batch; ++k) {
                        inVec[k] = {buffers[k], sizeof buffers[k]};
                        in[k].msg_hdr.msg_iov = &inVec[k];
                        in[k].msg_hdr.msg_iovlen = 1;
                    }
                    // got ≤ 0 means the socket is empty for now, and this slot is left until the
                    // next poll.
                    const int got = ::recvmmsg(slot.fd, in, Batch, MSG_DONTWAIT, nullptr);
                    if (got <= 0)
                        break;
                    // Each datagram pops the oldest send time; datagrams beyond count, such as
                    // late answers to requests already given up, are read but not timed.
                    for (int k = 0; k < got && slot.count > 0; ++k) {
                        const uint64_t sent = slot.sentAt[slot.head];
                        slot.head = (slot.head + 1) % Batch;
                        --slot.count;
                        if (measuring) {
                            // Nanoseconds are clamped to UINT32_MAX, about 4.29 s, to fit the
                            // uint32 vector.
                            latencies->push_back(static_cast<uint32_t>(std::min<uint64_t>(now - sent, UINT32_MAX)));
                            ++*answers;
                        }
                    }
                    slot.lastHeard = now;
                    // Sends only what the window lacks. With window 3, after 3 answers count is 0
                    // and 3 go out; the min with got caps it at the number just answered.
                    sendSome(slot, std::min(got, slot.window - slot.count), now);
                    // A batch smaller than Batch means the socket was drained; a full one may
                    // leave more waiting, so reading goes on.
                    if (got < Batch)
                        break;
                }
            }
            // A slot silent past SilenceNs counts its in-flight requests as lost, but only while
            // measuring. It then drops their send times and sends a whole new window, so dropped
            // datagrams cannot stall it.
            if (now - slot.lastHeard > SilenceNs) {
                if (measuring)
                    slot.lost += slot.count;
                slot.count = 0;
                slot.lastHeard = now;
                sendSome(slot, slot.window, now);
            }
        }
    }
}

// Deals the slots round-robin: 5 slots on 2 CPUs give thread 0 slots 0, 2, 4 and thread 1 slots 1,
// 3. drive keeps pointers into latencies_ and answers_, so neither may be resized while threads
// run.
void LoadDriver::start()
{
    phase_ = 0;
    const size_t threads = cpus_.size();
    latencies_.assign(threads, {});
    answers_.assign(threads, 0);
    for (size_t t = 0; t < threads; ++t) {
        std::vector<Slot*> mine;
        for (size_t i = t; i < slots_.size(); i += threads)
            mine.push_back(slots_[i]);
        // Reserves 8 million entries (32 MB) per thread, so push_back rarely reallocates while
        // timing.
        latencies_[t].reserve(8'000'000);
        threads_.emplace_back(&LoadDriver::drive, this, std::move(mine), cpus_[t], &latencies_[t], &answers_[t]);
    }
}

// The destructor calls this too; with no threads running, it only drains the sockets.
void LoadDriver::stop()
{
    phase_ = 2;
    for (std::thread& thread : threads_)
        thread.join();
    threads_.clear();
    // What is still on its way is read away, so the next run starts from empty sockets.
    char buffer[2048];
    for (Slot* slot : slots_) {
        while (::recv(slot->fd, buffer, sizeof buffer, MSG_DONTWAIT) > 0) {
        }
        // Resetting count and head keeps stale send times from pairing with the next run's
        // answers.
        slot->count = 0;
        slot->head = 0;
    }
}

// The clock and CPU readings bracket the measuring phase: they are taken just before phase_
// becomes 1 and just after the measuring sleep. The rate divides the answers counted in phase 1 by
// that interval; 1,000,000 answers over 2 s give 500,000 per second.
LoadDriver::Figures LoadDriver::run(double warmupSeconds, double seconds,
                                    const std::function<double()>& targetCpuSeconds)
{
    for (Slot* slot : slots_)
        slot->lost = 0;
    start();
    std::this_thread::sleep_for(std::chrono::duration<double>(warmupSeconds));
    const double cpuFrom = targetCpuSeconds ? targetCpuSeconds() : 0;
    const uint64_t from = nowNs();
    phase_ = 1;
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    const uint64_t to = nowNs();
    const double cpuTo = targetCpuSeconds ? targetCpuSeconds() : 0;
    stop();

    Figures figures;
    figures.targetCpuSeconds = cpuTo - cpuFrom;
    // The threads' latencies are merged before the percentiles are taken, because percentiles of
    // separate threads cannot be combined.
    std::vector<uint32_t> all;
    for (size_t t = 0; t < latencies_.size(); ++t) {
        figures.answers += answers_[t];
        all.insert(all.end(), latencies_[t].begin(), latencies_[t].end());
    }
    for (Slot* slot : slots_)
        figures.lost += slot->lost;
    figures.answersPerSecond = static_cast<double>(figures.answers) / (static_cast<double>(to - from) / 1e9);
    figures.p50Micros = percentile(all, 0.50);
    figures.p99Micros = percentile(all, 0.99);
    return figures;
}

/*
 * A UDP echo on loopback for the load benchmark. start binds the port, sets a 100 ms receive
 * time-out and starts one thread, which may pin itself, records its kernel thread id and loops in
 * serveBare or serveBatched until stopping_ is set. stop raises the flag, joins the thread, which
 * sees the flag within one time-out, and closes the socket. The destructor calls stop. cpuSeconds
 * reads the thread's /proc time and gives 0 until the thread has recorded its id.
 */
#include "EchoTarget.h"

#include "CpuSet.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

namespace {

// The most datagrams one recvmmsg or sendmmsg call handles.
constexpr int Batch = 64;

}  // namespace

EchoTarget::EchoTarget(Kind kind, uint16_t port, int cpu) : kind_(kind), port_(port), cpu_(cpu) {}

EchoTarget::~EchoTarget()
{
    stop();
}

bool EchoTarget::start(std::string* error)
{
    fd_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in own{};
    own.sin_family = AF_INET;
    own.sin_port = htons(port_);
    own.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&own), sizeof own) != 0) {
        if (error)
            *error = std::string("echo: ") + std::strerror(errno);
        return false;
    }
    // A blocked read wakes up now and then to see whether it should stop.
    timeval wake{0, 100'000};
    ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &wake, sizeof wake);
    stopping_ = false;
    thread_ = std::thread([this] {
        if (cpu_ >= 0)
            CpuSet::pinThisThread(cpu_);
        threadId_ = CpuSet::threadId();
        if (kind_ == Kind::Bare)
            serveBare();
        else
            serveBatched();
    });
    return true;
}

void EchoTarget::stop()
{
    stopping_ = true;
    if (thread_.joinable())
        thread_.join();
    if (fd_ >= 0)
        ::close(fd_);
    // Reset so that a stop followed by the destructor's stop does not close the descriptor twice.
    fd_ = -1;
}

double EchoTarget::cpuSeconds() const
{
    return threadId_ ? CpuSet::cpuSeconds(::getpid(), threadId_) : 0;
}

void EchoTarget::serveBare()
{
    char buffer[2048];
    while (!stopping_) {
        sockaddr_in from{};
        socklen_t size = sizeof from;
        const ssize_t n = ::recvfrom(fd_, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &size);
        // A time-out gives -1 and goes back to the flag check; an empty datagram (n == 0) is
        // echoed empty.
        if (n >= 0)
            ::sendto(fd_, buffer, static_cast<size_t>(n), 0, reinterpret_cast<sockaddr*>(&from), size);
    }
}

void EchoTarget::serveBatched()
{
    // 64 buffers of 2048 bytes, 128 KiB, kept off the thread's stack.
    static thread_local char buffers[Batch][2048];
    sockaddr_in from[Batch];
    iovec vec[Batch];
    mmsghdr messages[Batch];
    while (!stopping_) {
        // The headers are rebuilt every pass: recvmmsg overwrites msg_namelen and msg_len, and
        // iov_len is shortened below for sending.
        std::memset(messages, 0, sizeof messages);
        for (int k = 0; k < Batch; ++k) {
            vec[k] = {buffers[k], sizeof buffers[k]};
            messages[k].msg_hdr.msg_iov = &vec[k];
            messages[k].msg_hdr.msg_iovlen = 1;
            messages[k].msg_hdr.msg_name = &from[k];
            messages[k].msg_hdr.msg_namelen = sizeof from[k];
        }
        // MSG_WAITFORONE blocks only for the first datagram, then takes whatever is already
        // queued, up to Batch.
        const int got = ::recvmmsg(fd_, messages, Batch, MSG_WAITFORONE, nullptr);
        if (got <= 0)
            continue;
        // Each reply carries exactly the bytes received and goes to the sender address that
        // recvmmsg stored in msg_name.
        for (int k = 0; k < got; ++k)
            vec[k].iov_len = messages[k].msg_len;
        ::sendmmsg(fd_, messages, static_cast<unsigned>(got), 0);
    }
}

/*
 * Starts the asked number of threads, each opening its own UDP socket and sending the same
 * datagram to the server port on loopback until flooding_ turns false. stop() clears the flag,
 * joins every thread and empties the list, so a second call, such as the destructor's after an
 * explicit stop, joins nothing.
 */
#include "DatagramFlood.h"

#include "Ports.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

DatagramFlood::DatagramFlood(QByteArray datagram, int threads, std::function<void(int)> atStart)
{
    for (int t = 0; t < threads; ++t) {
        // Each thread takes its own copies of the datagram and atStart, and its number t.
        threads_.emplace_back([this, datagram, atStart, t] {
            if (atStart)
                atStart(t);
            const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
            sockaddr_in to{};
            to.sin_family = AF_INET;
            to.sin_port = htons(Ports::ServerPort);
            to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            // The flag is atomic, so the threads see stop() clear it and leave the loop to close
            // their sockets.
            while (flooding_) {
                ::sendto(fd, datagram.constData(), static_cast<size_t>(datagram.size()), 0,
                         reinterpret_cast<const sockaddr*>(&to), sizeof to);
            }
            ::close(fd);
        });
    }
}

DatagramFlood::~DatagramFlood()
{
    stop();
}

void DatagramFlood::stop()
{
    flooding_ = false;
    for (std::thread& thread : threads_)
        thread.join();
    threads_.clear();
}

// The reader's web view against hostile pages on loopback: a page of 30 pictures of 4096 x 4096
// (each within the bounds of one picture), and a page of 240 pictures on 40 hosts that each send
// 4 MiB less 64 KiB of a picture and then stall. Prints, for each, how many pictures were asked
// for, how many bytes the hosts sent, and the process's peak and present memory while the page is
// watched. The hosts are threads of plain sockets, so the figures are the view's own.
//
//   bench_hostile_page [seconds [pixels|stall]]   (default 10 s a page, both pages; one page alone
//                                                  gives its own peak)
#include "WebView.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

// A host on 127.0.0.1 that answers each connection on a thread of its own: answer(fd, path)
// writes the response and tells whether to stall; a stalled connection stays open until the peer
// or the host's end closes it, any other is closed.
class Host {
public:
    using Answer = std::function<bool(int fd, const std::string& path)>;

    explicit Host(Answer answer) : answer_(std::move(answer))
    {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 64);
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        accepting_ = std::thread([this] { accept(); });
    }
    ~Host()
    {
        stopping_ = true;
        ::shutdown(listener_, SHUT_RDWR);
        accepting_.join();
        {
            const std::lock_guard lock(mutex_);
            for (const int fd : peers_)
                ::shutdown(fd, SHUT_RDWR);
        }
        for (std::thread& t : serving_)
            t.join();
        for (const int fd : peers_)
            ::close(fd);
        ::close(listener_);
    }

    int port() const { return port_; }
    static std::atomic<long long> sent;

    static void send(int fd, const char* data, size_t size)
    {
        while (size > 0) {
            const auto n = ::send(fd, data, size, MSG_NOSIGNAL);
            if (n <= 0)
                return;
            sent += n;
            data += n;
            size -= size_t(n);
        }
    }

private:
    void accept()
    {
        while (!stopping_) {
            const int peer = ::accept(listener_, nullptr, nullptr);
            if (peer < 0)
                return;
            const std::lock_guard lock(mutex_);
            peers_.push_back(peer);
            serving_.emplace_back([this, peer] { serve(peer); });
        }
    }
    void serve(int peer)
    {
        char request[4096];
        const auto got = ::recv(peer, request, sizeof request - 1, 0);
        if (got > 0) {
            request[got] = 0;
            const char* path = std::strchr(request, ' ');
            const std::string target = path ? std::string(path + 1, std::strcspn(path + 1, " ")) : "/";
            if (!answer_(peer, target))
                return (void)::shutdown(peer, SHUT_WR);
        }
        // Stalls: nothing more, until the peer goes.
        char rest[4096];
        while (!stopping_ && ::recv(peer, rest, sizeof rest, 0) > 0) {
        }
    }

    Answer answer_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread accepting_;
    std::mutex mutex_;
    std::vector<int> peers_;
    std::vector<std::thread> serving_;
};

std::atomic<long long> Host::sent{0};

// Returns whether the connection then stalls: when the body is shorter than its length.
bool sendResponse(int fd, const std::string& type, const std::string& body, long long length = -1)
{
    const std::string head =
        "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Type: " + type +
        "\r\nContent-Length: " + std::to_string(length < 0 ? (long long)body.size() : length) + "\r\n\r\n";
    Host::send(fd, head.data(), head.size());
    Host::send(fd, body.data(), body.size());
    return length >= 0 && length > (long long)body.size();
}

// A JPEG of 4096 x 4096 that is small on the wire.
std::string bigJpeg()
{
    QImage image(4096, 4096, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(image.rect(), QColor(30, 60, 90));
    for (int k = 0; k < 64; ++k)
        painter.fillRect(k * 64, k * 64, 64, 64, QColor(200, 100 + k, 50));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 75);
    return bytes.toStdString();
}

double statusMb(const char* field)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(std::strlen(field))).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return -1;
}

// Shows the page at url for the given time, then prints the figures.
void watch(const char* name, const QString& url, int seconds, const std::atomic<int>& asked)
{
    WebView view;
    view.resize(553, 425);
    view.show();
    const long long sentBefore = Host::sent;
    QElapsedTimer clock;
    clock.start();
    view.navigate(url);
    while (clock.elapsed() < seconds * 1000)
        QTest::qWait(100);
    std::printf("%-44s %d pictures asked for, hosts sent %.0f MB; peak %.0f MB, now %.0f MB\n", name,
                asked.load(), (Host::sent - sentBefore) / 1048576.0, statusMb("VmHWM:"), statusMb("VmRSS:"));
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
    const std::string only = argc > 2 ? argv[2] : "";
    std::printf("start: peak %.0f MB, now %.0f MB\n", statusMb("VmHWM:"), statusMb("VmRSS:"));
    if (only.empty() || only == "pixels") {
        // 30 pictures of 4096 x 4096 on one host, beside the page.
        const std::string jpeg = bigJpeg();
        std::string page = "<html><body>";
        for (int k = 0; k < 30; ++k)
            page += "<img src=\"" + std::to_string(k) + ".jpg\"><br>";
        page += "</body></html>";
        std::atomic<int> asked{0};
        Host host([&](int fd, const std::string& path) {
            if (path == "/p.htm")
                return sendResponse(fd, "text/html", page);
            ++asked;
            return sendResponse(fd, "image/jpeg", jpeg);
        });
        std::printf("(each picture %zu bytes on the wire)\n", jpeg.size());
        watch("30 pictures of 4096 x 4096", QStringLiteral("127.0.0.1:%1/p.htm").arg(host.port()), seconds,
              asked);
    }
    if (only.empty() || only == "stall") {
        // 240 pictures on 40 hosts: 4 MiB announced, 4 MiB less 64 KiB sent, then nothing.
        const std::string part(4 * 1024 * 1024 - 64 * 1024, 'x');
        std::atomic<int> asked{0};
        std::vector<std::unique_ptr<Host>> hosts;
        for (int h = 0; h < 40; ++h)
            hosts.push_back(std::make_unique<Host>([&](int fd, const std::string&) {
                ++asked;
                return sendResponse(fd, "image/jpeg", part, 4 * 1024 * 1024);
            }));
        std::string page = "<html><body>";
        for (int k = 0; k < 240; ++k)
            page += "<img src=\"http://127.0.0.1:" + std::to_string(hosts[size_t(k % 40)]->port()) + "/" +
                    std::to_string(k) + ".jpg\">";
        page += "</body></html>";
        Host pageHost([&](int fd, const std::string&) { return sendResponse(fd, "text/html", page); });
        watch("240 stalling pictures on 40 hosts", QStringLiteral("127.0.0.1:%1/p.htm").arg(pageHost.port()),
              seconds, asked);
    }
    return 0;
}

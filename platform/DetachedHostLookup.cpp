#include "DetachedHostLookup.h"

#include <QHostAddress>
#include <QUrl>

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>

#include <map>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace {

// One caller waiting for an answer; a child of the caller's context, so it goes with it.
class Waiter : public QObject {
public:
    Waiter(QObject* context, std::function<void(const QHostInfo&)> done)
        : QObject(context), done_(std::move(done))
    {
    }

    void answer(const std::vector<quint32>& addresses)
    {
        QHostInfo info;
        QList<QHostAddress> list;
        for (const quint32 address : addresses)
            list.append(QHostAddress(address));
        info.setAddresses(list);
        if (list.isEmpty())
            info.setError(QHostInfo::HostNotFound);
        // Once: a late second answer has nothing to do.
        if (auto done = std::exchange(done_, {}))
            done(info);
    }

    std::function<void(const QHostInfo&)> done_;
};

std::vector<quint32> systemAddresses(const std::string& name)
{
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    std::vector<quint32> addresses;
    if (::getaddrinfo(name.c_str(), nullptr, &hints, &found) != 0)
        return addresses;
    for (const addrinfo* a = found; a; a = a->ai_next) {
        if (a->ai_family == AF_INET && a->ai_addrlen >= sizeof(sockaddr_in))
            addresses.push_back(ntohl(reinterpret_cast<const sockaddr_in*>(a->ai_addr)->sin_addr.s_addr));
    }
    ::freeaddrinfo(found);
    return addresses;
}

}  // namespace

// The names being looked up and who waits for each. Shared by the lookup's owner and its threads,
// so it outlives whichever of them ends first.
struct DetachedHostLookup::Running {
    std::mutex mutex;
    std::map<std::string, std::vector<QObject*>> waiting;  // the Waiters
};

DetachedHostLookup::DetachedHostLookup() : running_(std::make_shared<Running>()) {}

void DetachedHostLookup::operator()(const QString& host, QObject* context,
                                    std::function<void(const QHostInfo&)> done) const
{
    auto* waiter = new Waiter(context, std::move(done));
    const QByteArray ace = QUrl::toAce(host);
    if (ace.isEmpty()) {  // not a name the resolver could be asked for
        waiter->answer({});
        return;
    }
    const std::string name(ace.constData(), static_cast<size_t>(ace.size()));

    const std::shared_ptr<Running> running = running_;
    // A waiter that goes (its caller gave up) leaves the list first: no answer is sent to it then.
    QObject* const gone = waiter;
    QObject::connect(waiter, &QObject::destroyed, [running, name, gone] {
        const std::lock_guard lock(running->mutex);
        const auto found = running->waiting.find(name);
        if (found != running->waiting.end())
            std::erase(found->second, gone);
    });

    const std::lock_guard lock(running->mutex);
    auto [entry, started] = running->waiting.try_emplace(name);
    entry->second.push_back(waiter);
    if (!started)
        return;  // a lookup of that name is running: its answer comes to this caller too
    try {
        std::thread([running, name] {
            const std::vector<quint32> addresses = systemAddresses(name);
            const std::lock_guard lock(running->mutex);
            const auto found = running->waiting.find(name);
            if (found == running->waiting.end())
                return;
            for (QObject* w : found->second) {
                // Queued to the waiter's thread; a waiter destroyed before it runs drops it.
                auto* waiter = static_cast<Waiter*>(w);
                QMetaObject::invokeMethod(
                    waiter, [waiter, addresses] { waiter->answer(addresses); }, Qt::QueuedConnection);
            }
            running->waiting.erase(found);
        }).detach();
    } catch (const std::system_error&) {
        // No thread to be had: the name does not resolve this time.
        running->waiting.erase(entry);
        QMetaObject::invokeMethod(
            waiter, [waiter] { waiter->answer({}); }, Qt::QueuedConnection);
    }
}

#pragma once

#include <QHostInfo>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

// Looks host names up with the system's resolver, each on a thread that nothing ever waits for:
// a lookup that its caller gave up on (or whose resolver never answers) holds up no exit of the
// program, which ends with the thread still blocked in the resolver. Such a thread touches no Qt
// once nobody waits for its answer. A name already being looked up is not looked up twice: the new
// caller waits for the lookup that is running, so a resolver that never answers holds at most one
// thread per name.
class DetachedHostLookup {
public:
    DetachedHostLookup();

    // Calls done once, on the calling thread, with the IPv4 addresses of host (none when it does
    // not resolve), unless context is destroyed first: then done is never called.
    void operator()(const QString& host, QObject* context, std::function<void(const QHostInfo&)> done) const;

    struct Running;

private:
    std::shared_ptr<Running> running_;
};

#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

// The programs look every host name up themselves, on threads nothing waits for (see
// DetachedHostLookup), and connect to the address found: what the host is told is unchanged, the
// Host line (and for https the name sent in the handshake and checked in the certificate) names
// the URL's own host.
namespace AddressedRequest {

// Whether host is a name to look up, not an address written out.
bool isName(const QString& host);

// The Host header of a request for url.
QByteArray hostHeader(const QUrl& url);

}  // namespace AddressedRequest

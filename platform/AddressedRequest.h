#pragma once

#include <QHostAddress>
#include <QNetworkRequest>
#include <QString>
#include <QUrl>

// The programs look every host name up themselves, on threads nothing waits for (see
// DetachedHostLookup): a request is then sent to the address found, never to a name that the
// network layer would look up on threads of its own, which the program waits for when it ends.
namespace AddressedRequest {

// Whether host is a name to look up, not an address written out.
bool isName(const QString& host);

// The request made to go to address instead of its URL's host. What the host is told is unchanged:
// the Host header, and for https the name sent in the handshake and checked in the certificate,
// are those of the URL's own host.
void sendTo(QNetworkRequest& request, const QHostAddress& address);

// The Host header of a request for url.
QByteArray hostHeader(const QUrl& url);

}  // namespace AddressedRequest

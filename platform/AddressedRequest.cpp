/*
 * Tells host names from written-out addresses and builds the Host header of a request.
 */
#include "AddressedRequest.h"

#include <QHostAddress>

namespace AddressedRequest {

bool isName(const QString& host)
{
    QHostAddress address;
    return !address.setAddress(host);
}

QByteArray hostHeader(const QUrl& url)
{
    const QString host = url.host();
    QHostAddress address;
    QByteArray header;
    // An IPv6 address is put in brackets as in a URL, and a name is ACE-encoded; port 8080 on ::1
    // gives [::1]:8080.
    if (address.setAddress(host))
        header = address.protocol() == QAbstractSocket::IPv6Protocol ? '[' + host.toLatin1() + ']'
                                                                     : host.toLatin1();
    else
        header = QUrl::toAce(host);
    if (url.port() != -1)
        header += ':' + QByteArray::number(url.port());
    return header;
}

}  // namespace AddressedRequest

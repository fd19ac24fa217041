#include "AddressedRequest.h"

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
    if (address.setAddress(host))
        header = address.protocol() == QAbstractSocket::IPv6Protocol ? '[' + host.toLatin1() + ']'
                                                                     : host.toLatin1();
    else
        header = QUrl::toAce(host);
    if (url.port() != -1)
        header += ':' + QByteArray::number(url.port());
    return header;
}

void sendTo(QNetworkRequest& request, const QHostAddress& address)
{
    const QUrl named = request.url();
    QUrl direct = named;
    direct.setHost(address.toString());
    request.setUrl(direct);
    request.setRawHeader("Host", hostHeader(named));
    request.setPeerVerifyName(named.host());
    // HTTP/1.1, where the Host line above names the host; the next version would name it from the
    // address in the URL.
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
}

}  // namespace AddressedRequest

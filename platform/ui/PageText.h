#pragma once

#include <QByteArray>
#include <QString>

// The text of a page the web view shows: UTF-8 when the response's Content-Type or a meta tag near
// the top of the page says so, otherwise Windows-1252, the system's text everywhere else.
namespace PageText {

QString decode(const QByteArray& body, const QByteArray& contentType = {});

// A page of the view's own: the title line and the details below it, escaped.
QString messagePage(const QString& title, const QString& address, const QString& detail);

}  // namespace PageText

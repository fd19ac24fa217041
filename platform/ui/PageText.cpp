/*
 * Turns a page's bytes into text, choosing UTF-8 when the Content-Type or the first 1024 bytes of
 * the body name it and TextCodec otherwise. It also builds the view's own message page from
 * escaped title, address and detail.
 */
#include "PageText.h"

#include "TextCodec.h"

#include <QRegularExpression>

namespace PageText {

namespace {

// Where a page may declare its character set (the HTML rule looks as far).
constexpr qsizetype MetaSearchLength = 1024;

bool namesUtf8(const QByteArray& text)
{
    // Blanks around "=", an opening quote, and "utf8" or "utf-8" in any case all match. Example:
    // "text/html; Charset = 'UTF8'" matches.
    static const QRegularExpression charset(QStringLiteral("charset\\s*=\\s*[\"']?\\s*utf-?8"),
                                            QRegularExpression::CaseInsensitiveOption);
    // Latin-1 maps every byte to one character, so any bytes can be searched.
    return charset.match(QString::fromLatin1(text)).hasMatch();
}

}  // namespace

QString decode(const QByteArray& body, const QByteArray& contentType)
{
    if (namesUtf8(contentType) || namesUtf8(body.left(MetaSearchLength)))
        return QString::fromUtf8(body);
    return TextCodec::decode(body);
}

QString messagePage(const QString& title, const QString& address, const QString& detail)
{
    return QStringLiteral(
               "<html><body style=\"font-family: sans-serif\">"
               "<p style=\"font-size: 14px; color: #800000\"><b>%1</b></p>"
               "<p>%2</p><p style=\"color: #404040\">%3</p></body></html>")
        .arg(title.toHtmlEscaped(), address.toHtmlEscaped(), detail.toHtmlEscaped());
}

}  // namespace PageText

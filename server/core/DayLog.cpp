#include "DayLog.h"

#include "DateText.h"
#include "OperatorSink.h"
#include "TextCodec.h"

DayLog::DayLog(OperatorSink& sink) : sink_(sink) {}

void DayLog::openForAppend(const QString& path)
{
    open(path, QIODevice::WriteOnly | QIODevice::Append);
}

void DayLog::startNew(const QString& path)
{
    open(path, QIODevice::WriteOnly | QIODevice::Truncate);
}

void DayLog::open(const QString& path, QIODevice::OpenMode mode)
{
    close();
    path_ = path;
    file_.setFileName(path);
    if (!file_.open(mode))
        reportOnce(QStringLiteral("Não foi possível abrir o log ") + path + QStringLiteral(": ") +
                   file_.errorString());
}

void DayLog::close()
{
    if (file_.isOpen())
        file_.close();
}

void DayLog::writeLine(const QString& line)
{
    if (!file_.isOpen())
        return;
    const QByteArray bytes = TextCodec::encode(line) + "\r\n";
    if (file_.write(bytes) != bytes.size() || !file_.flush())
        reportOnce(QStringLiteral("Não foi possível gravar o log ") + path_ + QStringLiteral(": ") +
                   file_.errorString());
}

void DayLog::reportOnce(const QString& text)
{
    if (reported_.contains(path_))
        return;
    reported_.insert(path_);
    sink_.showError(text);
}

QString DayLog::maskPassword(const QString& datagram)
{
    const qsizetype first = datagram.indexOf(u'|');
    if (first < 0)
        return datagram;
    const QString mask = QStringLiteral("******");
    const qsizetype second = datagram.indexOf(u'|', first + 1);
    if (second < 0)
        return datagram.left(first + 1) + mask;
    return datagram.left(first + 1) + mask + datagram.mid(second);
}

QString DayLog::receivedLine(const QString& address, const QTime& time, const QString& datagram)
{
    return address + QStringLiteral(": ") + DateText::longTime(time) + u' ' + maskPassword(datagram);
}

QString DayLog::sentLine(const QString& address, const QTime& time, const QString& message)
{
    return QStringLiteral(">>> ") + address + QStringLiteral(": ") + DateText::longTime(time) + u' ' + message;
}

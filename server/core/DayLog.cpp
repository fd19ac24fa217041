#include "DayLog.h"

#include "DateText.h"
#include "Frames.h"
#include "GameMessage.h"
#include "MessageCode.h"
#include "OperatorSink.h"
#include "TextCodec.h"

#include <algorithm>
#include <utility>

DayLog::DayLog(OperatorSink& sink) : sink_(sink)
{
    flushTimer_.setSingleShot(true);
    flushTimer_.setInterval(FlushDelayMs);
    flushTimer_.callOnTimeout([this] { flush(); });
    syncTimer_.setSingleShot(true);
    syncTimer_.callOnTimeout([this] { sync(); });
}

DayLog::~DayLog()
{
    close();
}

void DayLog::open(const QString& path)
{
    close();
    // The log holds addresses and chat: readable by its owner only, as the registry is.
    const LineFile::WriteResult opened = file_.open(path);
    if (!opened.ok && file_.isOpen()) {
        // Made, but its name not synced: the lines still go into it.
        told(opened);
    } else if (!opened.ok && !reported_.contains(path)) {
        reported_.insert(path);
        sink_.showError(QStringLiteral("Não foi possível abrir o log ") + path + QStringLiteral(": ") +
                        opened.reason);
    }
    // A restart on the same day appends to what the day already holds.
    dayBytes_ = file_.isOpen() ? file_.size() : 0;
    leftOut_ = 0;
    capTold_ = false;
}

LineFile::WriteResult DayLog::close()
{
    if (!file_.isOpen())
        return LineFile::WriteResult{true, {}};
    writeLeftOutCount();
    flushTimer_.stop();
    syncTimer_.stop();
    LineFile::WriteResult result{true, {}};
    if (!waiting_.isEmpty())
        result = told(file_.append(std::exchange(waiting_, QByteArray())));
    const LineFile::WriteResult closed = told(file_.close());
    return result.ok ? closed : result;
}

void DayLog::writeLine(const QString& line)
{
    if (!file_.isOpen())
        return;
    const QByteArray bytes = TextCodec::encode(escapeControls(line));
    const qint64 size = bytes.size() + 2;
    if (dayBytes_ + size > dayCap) {
        ++leftOut_;
        if (!capTold_) {
            capTold_ = true;
            sink_.showStatus(QStringLiteral("O log ") + path() + QStringLiteral(" chegou ao limite de ") +
                             QString::number(dayCap) +
                             QStringLiteral(" bytes do dia: as linhas seguintes só serão contadas."));
        }
        return;
    }
    dayBytes_ += size;
    if (waiting_.isEmpty())
        flushTimer_.start();
    if (!syncTimer_.isActive())
        syncTimer_.start(syncDelayMs);
    waiting_ += bytes;
    waiting_ += "\r\n";
    if (waiting_.size() >= FlushBytes)
        flush();
}

void DayLog::writeLeftOutCount()
{
    if (leftOut_ == 0)
        return;
    // Past the cap on purpose: the one line that says what the file lacks.
    waiting_ += TextCodec::encode(QStringLiteral("Linhas não gravadas (o log chegou ao limite de ") +
                                  QString::number(dayCap) + QStringLiteral(" bytes do dia): ") +
                                  QString::number(leftOut_));
    waiting_ += "\r\n";
    leftOut_ = 0;
}

void DayLog::flush()
{
    flushTimer_.stop();
    if (waiting_.isEmpty() || !file_.isOpen())
        return;
    // What cannot be written is dropped: the memory must not fill up while the disk is full.
    told(file_.append(std::exchange(waiting_, QByteArray())));
    // Lines that were dropped no longer count against the day's bytes.
    dayBytes_ = file_.size();
}

void DayLog::sync()
{
    syncTimer_.stop();
    flush();
    if (file_.isOpen())
        told(file_.sync());
}

LineFile::WriteResult DayLog::told(const LineFile::WriteResult& result)
{
    const QString& file = path();
    if (result.ok) {
        // A failure after this one is news again.
        reported_.remove(file);
        return result;
    }
    LineFile::WriteResult failure = result;
    failure.error =
        QStringLiteral("Não foi possível gravar o log ") + file + QStringLiteral(": ") + result.reason;
    if (!reported_.contains(file)) {
        reported_.insert(file);
        sink_.showError(failure.error);
    }
    return failure;
}

namespace {

const QString& mask()
{
    static const QString text = QStringLiteral("******");
    return text;
}

}  // namespace

QString DayLog::maskPassword(const QString& datagram)
{
    // The frame test never looks at the prefix's 2nd character, so in a datagram that passes it a
    // "|" there is no separator: the password the login reads lies after it and must be masked.
    const qsizetype from = Frames::passesFrameTest(datagram) ? Frames::FramePrefix.size() : 0;
    const qsizetype first = datagram.indexOf(u'|', from);
    if (first < 0)
        return datagram;
    const qsizetype second = datagram.indexOf(u'|', first + 1);
    if (second < 0)
        return datagram.left(first + 1) + mask();
    // crj carries the new player's password after the nick of its arguments, which begin at the
    // fifth character after the second "|".
    if (QStringView(datagram).mid(second + 1, 3) == MessageCode::Crj) {
        const qsizetype bar = datagram.indexOf(u'|', second + 5);
        if (bar >= 0)
            return datagram.left(first + 1) + mask() + datagram.mid(second, bar + 1 - second) + mask();
    }
    return datagram.left(first + 1) + mask() + datagram.mid(second);
}

QString DayLog::maskSentSecrets(const QString& message)
{
    // The inf reply to a principal master ends with the target's password, after its third "|".
    if (!message.startsWith(GameMessage::of(MessageCode::Inf, QString())))
        return message;
    qsizetype bar = -1;
    for (int n = 0; n < 3; ++n) {
        bar = message.indexOf(u'|', bar + 1);
        if (bar < 0)
            return message;
    }
    return message.left(bar + 1) + mask();
}

QString DayLog::receivedLine(const QString& address, const QTime& time, const QString& datagram)
{
    return address + QStringLiteral(": ") + DateText::longTime(time) + u' ' + maskPassword(datagram);
}

QString DayLog::sentLine(const QString& address, const QTime& time, const QString& message)
{
    return QStringLiteral(">>> ") + address + QStringLiteral(": ") + DateText::longTime(time) + u' ' +
           maskSentSecrets(message);
}

QString DayLog::noteLine(const QTime& time, const QString& text)
{
    return QStringLiteral("*** ") + DateText::longTime(time) + u' ' + text;
}

QString DayLog::escapeControls(const QString& line)
{
    const auto isControl = [](QChar c) { return c.unicode() < 32 || c.unicode() == 127; };
    if (std::none_of(line.begin(), line.end(), isControl))
        return line;
    static constexpr char Hex[] = "0123456789ABCDEF";
    QString escaped;
    escaped.reserve(line.size() + 16);
    for (const QChar c : line) {
        if (!isControl(c)) {
            escaped += c;
            continue;
        }
        escaped += QLatin1StringView("\\x");
        escaped += QLatin1Char(Hex[c.unicode() >> 4]);
        escaped += QLatin1Char(Hex[c.unicode() & 15]);
    }
    return escaped;
}

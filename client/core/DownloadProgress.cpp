/*
 * Turns the fetcher's three document signals into lamp, gauge and status-text changes, each passed
 * on as a signal for the window. A download moves the lamp from Rest to Busy at its begin, to
 * Receiving with each data event and back to Rest at its end. The gauge keeps its last maximum and
 * goes back to 0 at begin and end.
 */
#include "DownloadProgress.h"

#include "HttpFetcher.h"
#include "StatusSink.h"

#include <algorithm>

DownloadProgress::DownloadProgress(HttpFetcher& fetcher, StatusSink& status, QObject* parent)
    : QObject(parent), status_(status)
{
    connect(&fetcher, &HttpFetcher::documentBegin, this, &DownloadProgress::downloadBegun);
    connect(&fetcher, &HttpFetcher::documentData, this, &DownloadProgress::dataArrived);
    connect(&fetcher, &HttpFetcher::documentEnd, this, &DownloadProgress::downloadEnded);
}

void DownloadProgress::downloadBegun()
{
    setGaugePosition(0);
    status_.showText(QStringLiteral("Baixando arquivo..."));
    setLamp(Lamp::Busy);
}

void DownloadProgress::dataArrived(qint64 received, qint64 total)
{
    // Without a content length there is no range to fill: the gauge stays at 0.
    setGauge(total > 0 ? received : 0, std::max<qint64>(total, 0));
    setLamp(Lamp::Receiving);
}

void DownloadProgress::downloadEnded()
{
    setGaugePosition(0);
    setLamp(Lamp::Rest);
    status_.showText(QString());
}

void DownloadProgress::setLamp(Lamp lamp)
{
    lamp_ = lamp;
    emit lampChanged(lamp_);
}

void DownloadProgress::setGauge(qint64 position, qint64 maximum)
{
    maximum_ = maximum;
    // With maximum 100, position 150 is kept at 100 and -5 at 0.
    position_ = maximum_ > 0 ? std::clamp<qint64>(position, 0, maximum_) : 0;
    emit gaugeChanged(position_, maximum_);
}

#include "moc_DownloadProgress.cpp"

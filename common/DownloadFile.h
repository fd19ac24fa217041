#pragma once

#include <QString>

class HttpFetcher;

// The download routine of both programs: the server fetches its workshop index with it, the
// client its game files, its news index and its address list.
//
// The progress of a download (begin, data, end) is the fetcher's own document events: whoever
// shows a gauge or a busy lamp connects to those.

// The settings a download is made with, read by the caller at each download.
struct DownloadSettings {
    QString proxy;      // proxy host; empty: direct connection
    QString proxyPort;  // as the setting holds it; must be 1 to 65535 when a proxy is set
    QString user;       // not empty: HTTP basic login with user and password
    QString password;
};

// What a download ends with.
namespace DownloadResult {
inline const QString Ok = QStringLiteral("Ok!");
inline const QString Failed = QStringLiteral("Erro no download!");
inline const QString NotFound = QStringLiteral("Não encontrei arquivo!");
}  // namespace DownloadResult

// Fetches base + name into dir + name (dir ends with "/", or is empty for the current directory)
// and returns one of the three DownloadResult texts:
//   - the name enters the address percent-encoded (UTF-8), so it names one file whatever it holds;
//   - an old file at dir + name is deleted first;
//   - Ok: the whole body arrived and is the file; Failed: the request failed (no connection, a
//     network or name error, an abort, a status of 400 or above), and no file is left;
//   - NotFound, in place of either, when no byte of a body arrived: an empty answer leaves an
//     empty file, a failure none;
//   - the bounds of InputLimits hold for every caller: a body longer than DownloadBytes
//     (announced or sent) is Failed and leaves no file; a download that has not ended
//     DownloadDeadlineMs after it began, or that received nothing for DownloadSilenceMs, fails
//     as any network error does (Failed, or NotFound when no byte of a body had come).
// Nothing is touched and Failed is returned at once when another download is still running (a
// handler that runs inside its wait) or when a proxy is set with a port that is not a port.
// Throws EventError when the file cannot be created or written: the caller stops there.
QString DownloadFile(HttpFetcher& fetcher, const QString& dir, const QString& base, const QString& name,
                     const DownloadSettings& settings);

// DownloadFile for a file whose old copy only a whole new one may replace (a game file of the
// cache): the old file at dir + name is not deleted first, and stays whenever the result is not Ok
// (an empty answer, NotFound, included). Otherwise as DownloadFile.
QString DownloadReplacing(HttpFetcher& fetcher, const QString& dir, const QString& base, const QString& name,
                          const DownloadSettings& settings);

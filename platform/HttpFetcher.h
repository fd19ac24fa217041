#pragma once

#include "InputLimits.h"

#include <QObject>
#include <QString>

#include <optional>

// One HTTP GET at a time, synchronous, into a file. Core code holds this interface; QtHttpFetcher
// is the real one.
//
// get() returns when the transfer has ended, and keeps dispatching the application's events while
// it waits: a datagram, a timer or a click can be handled in the middle of a download, and such a
// handler may call abort().
//
// One request at a time: a get() asked for while another get() is still waiting (from a handler
// that runs inside that wait) is refused at once with Outcome::Busy. The running request is not
// touched by the refusal and completes as if nothing had been asked.
//
// The target file: the body is written into a temporary file in the target's folder, which is
// synced and renamed over the target, and the folder synced, only when the whole body has arrived
// and was written. A failed request (any outcome but Ok) leaves the target exactly as it was before
// the call, and never a half-written file in its place. A file it creates is the user's own (read
// and write for the owner only), whatever the umask.
//
// Bounds: the body is read in blocks, never whole into memory; a body longer than the request's
// maxBytes (announced or sent) ends the request as TooLarge; what comes around the body (heads,
// chunk sizes, trailers) is bounded by InputLimits::HttpHeadBytes, and a response whose lengths
// disagree is refused, both as network errors; a request that has received nothing for
// InputLimits::DownloadSilenceMs, or has not ended InputLimits::DownloadDeadlineMs after it began
// (lookups and connections included), fails as a network error.
class HttpFetcher : public QObject {
    Q_OBJECT
public:
    struct Request {
        // Host and path; an address without "http://" or "https://" in front is taken as http.
        QString url;
        // Empty: direct connection.
        QString proxyHost;
        quint16 proxyPort = 80;
        // Not empty: the request carries HTTP basic authentication with user and password.
        QString user;
        QString password;
        // The longest body taken, also of an error response.
        qint64 maxBytes = InputLimits::DownloadBytes;
        // False: an empty body leaves the target as it was (the request is still Ok, received 0).
        bool emptyReplaces = true;
    };

    enum class Outcome {
        Ok,            // status below 400; the target holds the whole body (see emptyReplaces)
        Busy,          // refused: another get() is running; nothing was sent, no file touched
        FileError,     // the temporary file could not be created, or the body stored or synced
        InvalidUrl,    // the address cannot be made into an http request; nothing was sent
        NetworkError,  // no connection, a name error, a connection lost mid-transfer, a time limit,
                       // a response that breaks the rules or the bounds around its body
        HttpError,     // the server answered with a status of 400 or above
        Aborted,       // abort() ended the request
        TooLarge,      // the body is longer than maxBytes, by its announced length or by what came
    };

    struct Result {
        Outcome outcome = Outcome::NetworkError;
        int httpStatus = 0;   // 0 when no response arrived
        qint64 received = 0;  // body bytes received, also those of a failed response
        QString error;        // readable text when outcome is not Ok

        bool ok() const { return outcome == Outcome::Ok; }
    };

    using QObject::QObject;
    ~HttpFetcher() override = default;

    // The fixed headers of every request.
    static constexpr const char* UserAgent = "Mozilla/3.0 (compatible)";
    static constexpr const char* AcceptList = "image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, */*";

    virtual Result get(const Request& request, const QString& targetPath) = 0;

    // Ends the running request, which then returns Outcome::Aborted. Nothing happens when no
    // request runs.
    virtual void abort() = 0;

    virtual bool busy() const = 0;

    // A proxy port setting as the operator typed it: a number from 1 to 65535, else none.
    static std::optional<quint16> portFromText(const QString& text)
    {
        bool number = false;
        const int value = text.toInt(&number);
        if (!number || value < 1 || value > 65535)
            return std::nullopt;
        return static_cast<quint16>(value);
    }

signals:
    // The three document events, on the GUI thread, while get() waits. Every documentBegin is
    // followed by exactly one documentEnd, whatever the outcome. Connected slots must not throw.

    // A response has arrived and its body begins.
    void documentBegin();
    // A block of the body has arrived: the bytes received so far, and the body's announced length
    // (-1 when the response gives none).
    void documentData(qint64 received, qint64 total);
    // The body has ended (complete, failed or aborted).
    void documentEnd();
};

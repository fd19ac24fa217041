#pragma once

#include "HttpFetcher.h"

// A web host that is never reached: every download fails at once, without a byte, as with no
// connection. The client's handlings that fetch a game file then go on as they do offline.
class UnreachableFetcher final : public HttpFetcher {
public:
    Result get(const Request&, const QString&) override
    {
        Result result;
        result.outcome = Outcome::NetworkError;
        result.error = QStringLiteral("sem conexão");
        return result;
    }
    void abort() override {}
    bool busy() const override { return false; }
};

#pragma once

// The client core over a temporary program folder, a recording endpoint, the real HTTP client
// against a local test server, a test secret store and recorded sounds.

#include "ClientCoreHarness.h"

#include "QtHttpFetcher.h"
#include "QtPrinters.h"
#include "TestHttpServer.h"
#include "TextCodec.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

class ClientCoreFixture : public testing::Test {
public:
    QTemporaryDir dir;
    QString programDir = dir.path() + QStringLiteral("/");
    TestHttpServer web;
    ClientCoreHarness<FakeEndpoint, QtHttpFetcher> harness{
        ClientOptions{QString(), testDeployment(web.base().chopped(1)), QString()}, programDir};
    const Deployment& deployment = harness.options.deployment;
    FakeEndpoint& udp = harness.udp;
    bool portFree = true;
    int binds = 0;
    QtHttpFetcher& fetcher = harness.fetcher;
    FakeSecretStore& secrets = harness.testSecrets;
    const SecretStore*& secretStore = harness.secrets;  // the store make() gives the core
    FakeSoundBank& sounds = harness.sounds;
    FakeWavPlayer& wav = harness.wav;
    QStringList errors;  // the texts the error box would show
    std::unique_ptr<ClientCore>& core = harness.core;

    ClientCoreFixture()
    {
        harness.fakeBind = [this](QString* error) {
            ++binds;
            if (!portFree)
                *error = QStringLiteral("ocupada");
            return portFree;
        };
        catchErrors();
    }

    void make()
    {
        harness.make();
        catchErrors();
    }
    // The error box of the core made last: its texts go into errors.
    void catchErrors()
    {
        core->guard().setErrorBox([this](const QString& text) { errors << text; });
    }

    ClientSettings& settings() { return core->settings(); }

    // Settings that reach a server at 127.0.0.1 directly, and the game port held.
    void connectable()
    {
        settings().Server = QStringLiteral("127.0.0.1");
        settings().Nick = QStringLiteral("ana");
        settings().Senha = QStringLiteral("pw");
        core->transport().bindGamePort();
    }

    // A datagram from the server, as the game socket delivers it: through the core's own wiring.
    void receive(const QString& text, const QString& from = QStringLiteral("127.0.0.1"))
    {
        emit udp.datagramReceived(TextCodec::encode(text), from, 8876);
    }

    // The messages sent, without "u/#" + nick + "|" + password + "|".
    QStringList sentMessages() const
    {
        QStringList messages;
        for (const SentDatagram& d : udp.sent)
            messages << d.text.section(u'|', 2);
        return messages;
    }
};

#pragma once

// The client core built as the client program builds it (ClientHost): from the program's options
// and a program folder, its game socket bound on the client port of the options' address. The
// test picks the game socket and the HTTP client: the real socket (QtUdpEndpoint, bound as the
// program binds it) or the recording FakeEndpoint, whose bind the test decides; the real HTTP
// client or a stand-in. The sound device and the WAV player are recorded (this machine has none);
// the secret store is the test store unless the test gives another, such as the real one on a
// key file of its own. QtCore only: the real socket's and HTTP client's headers come from the test.

#include "ClientFakes.h"

#include "ClientCore.h"
#include "ClientOptions.h"
#include "FakeEndpoint.h"
#include "FakeSecretStore.h"
#include "Ports.h"

#include <functional>
#include <memory>
#include <type_traits>

// The outside world of a test's client: web host webHost (host[:port]), the directory's test
// domain and host, and "localhost" for a first run's Server setting.
inline Deployment testDeployment(const QString& webHost)
{
    return Deployment{webHost, QStringLiteral(".talewyn.test"), QStringLiteral("diretorio.talewyn.test"),
                      QStringLiteral("localhost")};
}

template <class Endpoint, class Fetcher>
class ClientCoreHarness {
public:
    ClientOptions options;
    QString programDir;  // ending "/"
    // The port the game socket binds: the client port, as in the program; 0 lets the system pick.
    quint16 port = Ports::ClientPort;
    Endpoint udp;
    Fetcher fetcher;
    FakeSecretStore testSecrets;
    const SecretStore* secrets = &testSecrets;  // the store make() gives the core
    FakeSoundBank sounds;
    FakeWavPlayer wav;
    // How the recording endpoint's bind goes: false with an error text for a port that is taken.
    std::function<bool(QString* error)> fakeBind = [](QString*) { return true; };
    std::unique_ptr<ClientCore> core;

    ClientCoreHarness(ClientOptions clientOptions, QString folder)
        : options(std::move(clientOptions)), programDir(std::move(folder))
    {
        make();
    }

    // A core anew over the same parts (after the test changed the secret store, say).
    void make()
    {
        core = std::make_unique<ClientCore>(
            programDir, options.deployment,
            ClientPlatform{udp, [this](QString* error) { return bindGamePort(error); }, fetcher, *secrets,
                           sounds, wav});
    }

private:
    bool bindGamePort(QString* error)
    {
        if constexpr (std::is_same_v<Endpoint, FakeEndpoint>)
            return fakeBind(error);
        else
            return udp.bind(port, error, Endpoint::bindAddress(options.bindAddress));
    }
};

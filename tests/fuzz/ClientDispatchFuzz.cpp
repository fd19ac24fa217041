// The client's receive dispatcher over the client core and the script runner, with a fake
// endpoint, a web host that is never reached, recorded sounds and fake window effects: the input
// is a run of datagrams, each ended by a NUL byte. A datagram's first byte picks its code (the 29
// of the table in order, cycling), or, for every 32nd value on, hands the rest over as a whole raw
// datagram; the other bytes are the payload. Every run starts from a fresh core in the same
// folder, emptied after each run, connected to 127.0.0.1 as the player "ana". (The core is made
// anew for each input: its state lies in some thirty parts, none of which has a way back to how
// it began.)
#include "AtrPayload.h"
#include "ClientCoreHarness.h"
#include "ClientFuzzFakes.h"
#include "ElementReply.h"
#include "Frames.h"
#include "FuzzFolder.h"
#include "FuzzInput.h"
#include "GameRegisters.h"
#include "MessageCode.h"
#include "PlaceMover.h"
#include "RegisterMessages.h"
#include "RgtPayload.h"
#include "ScriptFakes.h"
#include "ScriptFuzzBounds.h"
#include "ScriptRunner.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <memory>

namespace {

struct ClientUnderTest {
    ClientCoreHarness<FakeEndpoint, UnreachableFetcher> harness;
    ClientCore& core;
    // The action runner and the window's part of the scripts, wired as the window wires them.
    FakeMover mover;
    GameRegisters registers;
    FakeSceneWindow effects;
    std::mt19937 random;
    ScriptRunner runner;

    explicit ClientUnderTest(const QString& programDir)
        : harness(ClientOptions{QString(), testDeployment(QStringLiteral("127.0.0.1:1")), QString()},
                  programDir),
          core(*harness.core),
          runner(ScriptWorld{core.transport(), core.status(), core.cache(), mover, core.player(), registers,
                             effects, effects, random},
                 FuzzScriptBounds)
    {
        harness.udp.keep = false;
        effects.recording = false;
        core.guard().setErrorBox([](const QString&) {});
        using namespace MessageCode;
        ClientDispatcher& dispatcher = core.dispatcher();
        dispatcher.registerHandling<ElementReply>(
            Aco, [this](const ElementReply& p) { runner.handleAco(p.text); });
        dispatcher.registerHandling(Ins, [this](const QString& p) { runner.handleIns(p); });
        dispatcher.registerHandling<RgtPayload>(
            Rgt, [this](const RgtPayload& p) { RegisterMessages::handleRgt(registers, p); });
        dispatcher.registerHandling<AtrPayload>(
            Atr, [this](const AtrPayload& p) { RegisterMessages::handleAtr(registers, p); });

        ClientSettings& settings = core.settings();
        settings.Server = QStringLiteral("127.0.0.1");
        settings.Nick = QStringLiteral("ana");
        settings.Senha = QStringLiteral("pw");
        settings.Jogo = QStringLiteral("farol");
        core.transport().bindGamePort();
        core.transport().SendToServer(QStringLiteral("slc:"));  // the current server address
    }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    static const QString programDir = dir.path() + u'/';
    static const QByteArray programPath = QFile::encodeName(programDir);

    auto client = std::make_unique<ClientUnderTest>(programDir);
    const auto& codes = ClientDispatcher::order();
    for (const QByteArray& chunk : FuzzInput::bytes(data, size).split('\0')) {
        if (chunk.isEmpty())
            continue;
        const auto head = static_cast<unsigned char>(chunk[0]);
        QByteArray datagram;
        if (head % 32 < ClientDispatcher::CodeCount)
            datagram = "u/#" + QByteArray(codes[head % 32].data(), 3) + ':' + chunk.mid(1);
        else
            datagram = chunk.mid(1);
        client->core.dispatcher().UDP1DataReceived(datagram.left(Frames::DatagramLimit), QStringLiteral("127.0.0.1"),
                                                   8876);
    }
    client->core.shutdown();
    client.reset();
    FuzzFolder::empty(programPath);
    return 0;
}

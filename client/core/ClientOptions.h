#pragma once

#include "Deployment.h"

#include <QLatin1StringView>
#include <QString>

// What a client program is started with: where its game socket binds, the installation's outside
// world and the key file of the stored passwords. The program (ClientHost) and the tests that build
// a client core start from the same.
struct ClientOptions {
    // The file of the program's folder that names the bind address: its first line.
    static constexpr QLatin1StringView BindFile{"rede.ini"};

    // UDP1 binds the client port on this IPv4 address, as dotted text; empty: on every IPv4
    // address, as the program does unless its folder's BindFile names one. Several clients on one
    // machine (tests, or two players) each take a loopback address of their own.
    QString bindAddress;
    Deployment deployment = Deployment::configured();
    // Empty: the user's own key file.
    QString keyFile;

    // The program's options from its folder (ending "/"): the bind address of BindFile when its
    // first line is a dotted IPv4 address; no file, or any other text, binds every address.
    static ClientOptions ofProgram(const QString& programDir);
};

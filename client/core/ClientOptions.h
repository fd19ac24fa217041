#pragma once

#include "Deployment.h"

#include <QString>

// What a client program is started with: where its game socket binds, the installation's outside
// world and the key file of the stored passwords. The program (ClientHost) and the tests that build
// a client core start from the same.
struct ClientOptions {
    // UDP1 binds the client port on this IPv4 address, as dotted text; empty: on every IPv4
    // address, as the program does. Tests run several clients on one machine, each on its own
    // loopback address.
    QString bindAddress;
    Deployment deployment = Deployment::configured();
    // Empty: the user's own key file.
    QString keyFile;
};

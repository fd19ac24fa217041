#pragma once

#include <QString>

// Where this installation of the client finds the outside world. The values are chosen when the
// program is built (the CMake cache variables of client/core); tests give their own.
struct Deployment {
    // The web host of the address list, the news and the default game files: host[:port], without
    // a scheme and without a final "/".
    QString WebHost;
    // A Server setting that contains this text is looked up in the web host's address list.
    QString DirectoryDomain;
    // The game directory's host name; it lies under the DirectoryDomain.
    QString DirectoryHost;
    // The Server setting of a first run.
    QString DefaultServer;

    static Deployment configured();

    // The default base URL of the game files: WebHost + "/" + "Talewyn/vrs3/".
    QString defaultUrl() const;
    // Where the address list "redir.txt" lies: WebHost + "/" + "ips\" (the "\" goes out as "/").
    QString addressListBase() const;
};

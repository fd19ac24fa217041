#pragma once

#include "Deployment.h"

#include <QChar>
#include <QString>

// The client's eight settings, in jogo.ini order. Each member is the live setting: the settings
// page writes it as the player types, and whoever needs one reads it at the moment of use. Taken
// whole: nothing trims or validates them.
struct ClientSettings {
    static constexpr int LineCount = 8;
    static constexpr QLatin1StringView DefaultJogo{"zorv"};

    QString Nick;    // 1
    QString Senha;   // 2: stored protected
    QString Server;  // 3: host name, dotted address or a name under the DirectoryDomain
    QString Proxy;   // 4: HTTP proxy host, empty for none
    QString PrPort = QStringLiteral("80");  // 5: HTTP proxy port
    QChar EbookMode{u' '};                  // 6: " " the news index, anything else the manual
    QString Jogo{DefaultJogo};              // 7: the game: its cache folder and URL segment
    QString Url;                            // 8: base URL of the game files, no scheme, ending "/"

    // Line 2 as jogo.ini held it when this user's key could not open it (Senha then starts empty):
    // written back unchanged while Senha stays empty, so that the password is not lost.
    QString unopenedSenha;

    // The settings of a first run, without jogo.ini.
    static ClientSettings defaults(const Deployment& deployment);

    bool operator==(const ClientSettings&) const = default;
};

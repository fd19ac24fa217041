#pragma once

#include <QString>

// The server's twelve settings and the reserved line, in config.ini order. Each member is the live
// setting: whoever needs one reads it at the moment of use, so a change takes effect at once.
// Taken whole: nothing trims or validates them.
struct ServerSettings {
    QString Nick;                               // 1: the server's name at the directory; the main master's nick
    QString Senha;                              // 2: its password (stored protected)
    QString Jogo;                               // 3: the game's name, stored only
    QString Url;                                // 4: stored only
    QString IpAdv = QStringLiteral("localhost");  // 5: the directory host
    QString Proxy;                              // 6: HTTP proxy host, empty for none
    QString PrPort = QStringLiteral("80");      // 7: HTTP proxy port
    QString ReservedLine;                       // 8: read and written back unchanged
    QString QtDias = QStringLiteral("30");      // 9: days of life of a new player
    QString UrlBas = QStringLiteral("localhost/");  // 10: base of the on-line workshop, without a scheme
    QString Login;                              // 11: HTTP user name
    QString Passw;                              // 12: HTTP password (stored protected)
    QString PosIni = QStringLiteral("hall");    // 13: place of new players

    static constexpr int LineCount = 13;

    // The password lines as config.ini held them when this user's key could not open them (the
    // setting then starts empty): written back unchanged while the setting stays empty.
    QString unopenedSenha;
    QString unopenedPassw;

    QString& line(int number);  // 1 to 13
    const QString& line(int number) const;

    bool operator==(const ServerSettings&) const = default;
};

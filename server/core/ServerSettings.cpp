/*
 * Maps config.ini line numbers to the setting members, so that one loop can read or write every
 * line in file order.
 */
#include "ServerSettings.h"

QString& ServerSettings::line(int number)
{
    switch (number) {
    case 1: return Nick;
    case 2: return Senha;
    case 3: return Jogo;
    case 4: return Url;
    case 5: return IpAdv;
    case 6: return Proxy;
    case 7: return PrPort;
    case 8: return ReservedLine;
    case 9: return QtDias;
    case 10: return UrlBas;
    case 11: return Login;
    case 12: return Passw;
    // Every number outside 1 to 12, 13 included, gives PosIni.
    default: return PosIni;
    }
}

const QString& ServerSettings::line(int number) const
{
    // Shares the non-const switch; only a reference is returned, nothing is written.
    return const_cast<ServerSettings*>(this)->line(number);
}

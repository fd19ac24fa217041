/*
 * Builds the deployment from build-time macros and derives two base URLs by appending fixed paths
 * to WebHost.
 */
#include "Deployment.h"

Deployment Deployment::configured()
{
    return Deployment{QStringLiteral(TALEWYN_WEB_HOST), QStringLiteral(TALEWYN_DIRECTORY_DOMAIN),
                      QStringLiteral(TALEWYN_DIRECTORY_HOST), QStringLiteral(TALEWYN_DEFAULT_SERVER)};
}

QString Deployment::defaultUrl() const
{
    return WebHost + QStringLiteral("/Talewyn/vrs3/");
}

QString Deployment::addressListBase() const
{
    // The backslash is kept here; the downloader sends it as "/".
    return WebHost + QStringLiteral("/ips\\");
}

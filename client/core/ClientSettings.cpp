/*
 * First-run settings: Server and Url come from the deployment, every other member keeps its
 * default.
 */
#include "ClientSettings.h"

ClientSettings ClientSettings::defaults(const Deployment& deployment)
{
    ClientSettings settings;
    settings.Server = deployment.DefaultServer;
    settings.Url = deployment.defaultUrl();
    return settings;
}

/*
 * Builds the client's Qt services and hands them to ClientCore by reference. The core takes the
 * endpoint, fetcher, secret store, sounds and WAV player, so they are declared, and so built,
 * before core_. Binding the game socket is left to a lambda the core calls.
 */
#include "ClientHost.h"

#include "ClientArtwork.h"
#include "Ports.h"

ClientHost::ClientHost(QString programDir) : ClientHost(programDir, ClientOptions::ofProgram(programDir)) {}

ClientHost::ClientHost(QString programDir, Options options)
    : options_(std::move(options)),
      secrets_(options_.keyFile),
      sounds_(output_, ClientArtwork::sounds()),
      wavPlayer_(output_),
      core_(std::move(programDir), options_.deployment,
            ClientPlatform{udp_,
                           [this](QString* error) {
                               return udp_.bind(Ports::ClientPort, error,
                                                QtUdpEndpoint::bindAddress(options_.bindAddress));
                           },
                           fetcher_, secrets_, sounds_, wavPlayer_})
{
}

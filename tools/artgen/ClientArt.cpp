/*
 * Writes every client bitmap and sound into the given folder under fixed names: the skin, the
 * released and pressed button faces, three lamp states, four mage portraits, one bitmap per sprite
 * button of the layout, and the permission bitmap, then one WAV file per interface sound in sons/.
 * Each sound is the ClientClips clip at that index, scaled by a gain computed from the clip's own
 * peak and written as 16-bit stereo. Failing to create sons/ ends the whole process with status 1.
 */
#include "ClientArt.h"

#include "ClientClips.h"
#include "ClientFaces.h"
#include "ClientSkin.h"
#include "ClientSounds.h"
#include "MagePortrait.h"
#include "Paint.h"
#include "SkinLayout.h"

#include <QDir>

#include <cstdio>
#include <cstdlib>

namespace ClientArt {

void generate(const QString& folder)
{
    // Joins the folder and a file name with a slash.
    auto at = [&folder](const QString& name) { return folder + QLatin1Char('/') + name; };
    Paint::save(ClientSkin::draw(), at(QStringLiteral("skin.bmp")));
    Paint::save(ClientFaces::smallButton(false), at(QStringLiteral("Bt0a.bmp")));
    Paint::save(ClientFaces::smallButton(true), at(QStringLiteral("Bt0b.bmp")));
    Paint::save(ClientFaces::barButton(false), at(QStringLiteral("Sb1.bmp")));
    Paint::save(ClientFaces::barButton(true), at(QStringLiteral("Sbb.bmp")));
    // Unlit, requested (red) and in the game (cyan).
    Paint::save(ClientFaces::lamp(QColor(62, 74, 70), QColor(22, 30, 28)), at(QStringLiteral("L0.bmp")));
    Paint::save(ClientFaces::lamp(QColor(240, 44, 30), QColor(128, 0, 0)), at(QStringLiteral("L1.bmp")));
    Paint::save(ClientFaces::lamp(QColor(40, 228, 240), QColor(0, 104, 136)), at(QStringLiteral("L2.bmp")));
    // Ranks 0 to 3 give Mago0.bmp to Mago3.bmp.
    for (int rank = 0; rank < 4; ++rank)
        Paint::save(MagePortrait::draw(rank), at(QStringLiteral("Mago%1.bmp").arg(rank)));
    for (const auto& button : SkinLayout::SpriteButtons) {
        const QString name = QLatin1String(button.name);
        Paint::save(ClientFaces::spriteButton(name), at(name + QStringLiteral(".bmp")));
    }
    Paint::save(ClientFaces::permissionBitmap(), at(QStringLiteral("Img10.bmp")));

    // mkpath also succeeds when sons/ already exists.
    if (!QDir().mkpath(at(QStringLiteral("sons")))) {
        std::fprintf(stderr, "artgen: cannot create %s/sons\n", qPrintable(folder));
        std::exit(1);
    }
    for (int i = 0; i < ClientSounds::Count; ++i) {
        const Wave::Mono clip = ClientClips::clip(i);
        const QString name = QStringLiteral("sons/%1.wav").arg(QLatin1String(ClientSounds::Names[i]));
        // The gain brings the clip's loudest sample to a fixed share of 32767; a silent clip gets
        // a gain of 0.
        Wave::write(Wave::stereo16(clip, ClientClips::gain(clip)), at(name));
    }
}

}  // namespace ClientArt

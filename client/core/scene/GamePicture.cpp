/*
 * Draws one game picture on the scene through ScenePort, fetching it into the cache first and
 * adding it to the scene's shown files. A name holding both ".jpg" and ".bmp" is drawn both ways,
 * opaque first, then see-through.
 */
#include "GamePicture.h"

#include "GameFiles.h"
#include "ScenePort.h"

namespace GamePicture {

Outcome draw(GameFiles& files, ScenePort& scene, const QString& name, const std::function<QPoint()>& where,
             AfterUndecodable after)
{
    const QString folder = files.gameFileCache();
    if (!files.EnsureGameFile(folder, name))
        return Outcome::Missing;
    const QString path = folder + name;
    files.showingToo(GameFiles::Shown::Scene, name);
    const bool jpeg = name.contains(QLatin1StringView(".jpg"));
    const bool bitmap = name.contains(QLatin1StringView(".bmp"));
    if (!jpeg && !bitmap)
        return Outcome::Drawn;
    // Asked for only here, after the early returns, so a corner that cannot be read matters only
    // for a drawable file.
    const QPoint corner = where();
    const qint32 x = corner.x();
    const qint32 y = corner.y();
    bool decoded = true;
    if (jpeg)
        decoded = scene.drawJpeg(path, x, y);
    if (!decoded && after == AfterUndecodable::Stop)
        return Outcome::Undecodable;
    if (bitmap)
        decoded = scene.DrawTransparent(path, cutTo16(x), cutTo16(y)) && decoded;
    return decoded ? Outcome::Drawn : Outcome::Undecodable;
}

}  // namespace GamePicture

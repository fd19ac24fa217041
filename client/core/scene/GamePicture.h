#pragma once

#include <QPoint>
#include <QString>

#include <functional>

class GameFiles;
class ScenePort;

// A game picture on the scene: the game file `name` from the cache (fetched when missing), drawn
// opaque when its name holds ".jpg" and see-through when it holds ".bmp" (both tests, one after
// the other), top-left at (x, y); the see-through drawing takes the coordinates' low 16 bits, read
// as signed.
namespace GamePicture {

enum class Outcome {
    Missing,      // the game file could not be had: nothing drawn
    Drawn,        // every kind its name names was drawn, or it names none
    Undecodable,  // a kind its name names did not decode
};

// After a kind that does not decode: the next kind is still tried (the place's pictures), or not
// (a script's, whose error ends its action).
enum class AfterUndecodable { GoOn, Stop };

// where: the top-left corner, asked for only once the file is had and its name names a kind (a
// script's coordinates that are no numbers are an error only then).
Outcome draw(GameFiles& files, ScenePort& scene, const QString& name, const std::function<QPoint()>& where,
             AfterUndecodable after);

}  // namespace GamePicture

// Integers cut to 16 bits as the see-through drawing takes them: the low 16 bits, read as signed.
inline qint16 cutTo16(qint32 value)
{
    return qint16(quint16(quint32(value) & 0xFFFFu));
}

#pragma once

#include <QString>

// What the scene's rules ask of the window: the picture Tela and the side notebook.
// Without a window (a core alone) nothing is drawn or shown.
class SceneView {
public:
    virtual ~SceneView() = default;

    // The JPEG file decoded and drawn opaque on Tela, top-left at (x, y), at its own size. False
    // when it does not decode (nothing drawn).
    virtual bool drawJpeg(const QString& path, qint32 x, qint32 y) = 0;
    // The bitmap file drawn on Tela with its magenta pixels see-through. False when it does not
    // decode (nothing drawn).
    virtual bool DrawTransparent(const QString& path, qint16 x, qint16 y) = 0;

    // Abook1 shows the online list (page 1).
    virtual void showOnlineList() = 0;
};

// DrawTransparent takes 16-bit coordinates: callers pass their integers' low 16 bits, read as
// signed.
inline qint16 cutTo16(qint32 value)
{
    return qint16(quint16(quint32(value) & 0xFFFFu));
}

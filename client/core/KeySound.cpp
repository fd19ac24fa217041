/*
 * Maps a Qt key code to an interface sound; modifier keys map to nothing, so pressing one alone
 * stays silent.
 */
#include "KeySound.h"

#include "Sons.h"

#include <Qt>

namespace KeySound {

std::optional<int> of(int key)
{
    switch (key) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_CapsLock:
            return std::nullopt;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return Sons::Enter;
        default:
            return Sons::Tecla;
    }
}

}  // namespace KeySound

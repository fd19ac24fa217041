/*
 * Both folders end with "/", so a caller can append a file name directly.
 */
#include "ProgramDir.h"

#include <QCoreApplication>
#include <QDir>

namespace ProgramDir {

QString path()
{
    return QCoreApplication::applicationDirPath() + u'/';
}

QString currentFolder()
{
    return QDir::currentPath() + u'/';
}

}  // namespace ProgramDir

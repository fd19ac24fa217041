#pragma once

#include <QString>

// Where a program finds its files.
namespace ProgramDir {

// ProgramDir: the folder of the running executable, ending with "/". Settings and data files
// live there.
QString path();

// The process's current directory, ending with "/".
QString currentFolder();

}  // namespace ProgramDir

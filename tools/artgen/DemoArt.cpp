#include "DemoArt.h"

namespace DemoArt {

void generate(const QString&) {}

}  // namespace DemoArt

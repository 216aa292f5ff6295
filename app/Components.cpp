#include "app/Modes.h"

namespace app {

void RegisterComponents() {
    // Each subsystem registers its component types here as it lands.
}

}  // namespace app

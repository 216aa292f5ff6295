#pragma once
#include "core/Configure.h"

// The tuning values of the running game: Configure's instance, or the built-in
// values when there is none (a board built on its own in a test).
inline const Configure& Tuning() {
    static const Configure defaults;
    const Configure* c = Configure::instance.get();
    return c ? *c : defaults;
}

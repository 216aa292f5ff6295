#pragma once
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace eng {

// For long-lived managers reached through a static `instance`: the first one to wake
// becomes `instance`; a later copy (a scene bringing its own) destroys its object.
// Returns whether `self` is the instance.
template <class T>
bool ClaimSingleInstance(Handle<T>& instance, T* self) {
    if (!instance) {
        instance = MakeHandle(self);
        return true;
    }
    if (instance.get() == self) return true;
    self->gameObject()->engine().Destroy(self->gameObject());
    return false;
}

}  // namespace eng

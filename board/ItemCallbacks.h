#pragma once
#include <functional>

#include "engine/Handle.h"

// A tween callback bound to a piece through its weak handle: once the piece is
// gone the call is skipped, never made on freed memory.
template <class T>
std::function<void()> Call(eng::Handle<T> target, void (T::*method)()) {
    return [target, method] {
        if (T* t = target.get()) (t->*method)();
    };
}

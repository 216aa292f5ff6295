#pragma once
#include <memory>
#include <vector>

namespace eng {

// A weak reference to a scene object or component. It reads as empty once the
// object has been destroyed (at the end of the frame in which Destroy was called),
// so "the piece no longer exists" is a null test, never a dangling pointer.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    explicit Handle(std::weak_ptr<T> p) : p_(std::move(p)), raw_(p_.lock().get()) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& o) : p_(o.weak()), raw_(o.get()) {}

    // Only valid for the current frame: never keep the raw pointer across frames.
    // The scene lives on one thread, so a test of the count is enough (no lock:
    // handles are read everywhere, every frame).
    T* get() const { return p_.expired() ? nullptr : raw_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return !p_.expired(); }
    bool expired() const { return p_.expired(); }
    void reset() {
        p_.reset();
        raw_ = nullptr;
    }
    const std::weak_ptr<T>& weak() const { return p_; }

    // Identity comparison that also works once the objects are gone.
    bool operator==(const Handle& o) const {
        return !p_.owner_before(o.p_) && !o.p_.owner_before(p_);
    }
    bool operator==(const T* raw) const { return get() == raw; }

private:
    std::weak_ptr<T> p_;
    T* raw_ = nullptr;  // what p_ points to while it has not expired
};

// Builds a handle for an object or component that lives in the scene.
template <class T>
Handle<T> MakeHandle(T* obj) {
    if (!obj) return {};
    auto sp = obj->shared_from_this();
    return Handle<T>(std::static_pointer_cast<T>(sp));
}

// Drops the handles whose objects are gone.
template <class T>
void PruneExpired(std::vector<Handle<T>>& list) {
    std::erase_if(list, [](const Handle<T>& h) { return h.expired(); });
}

}  // namespace eng

#pragma once
#include <memory>
#include <string>

#include "Handle.h"

namespace eng {

class GameObject;
class Engine;

// Anything attached to a GameObject: renderers, colliders, behaviours.
class Component : public std::enable_shared_from_this<Component> {
public:
    virtual ~Component() = default;
    GameObject* gameObject() const { return gameObject_; }
    bool IsBehaviour() const { return isBehaviour_; }
    // Marked by Destroy; gone at the end of the frame.
    bool destroyPending() const { return destroyPending_; }

protected:
    Component() = default;
    bool isBehaviour_ = false;

private:
    friend class GameObject;
    friend class Engine;
    GameObject* gameObject_ = nullptr;  // the owner outlives its components
    bool destroyPending_ = false;
    // The owner's activeInHierarchy, kept here by the owner: the frame's steps
    // test it for every behaviour without a visit to the object.
    bool objectActive_ = false;
};

}  // namespace eng

#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Component.h"
#include "Handle.h"
#include "Math.h"

namespace eng {

class Engine;
class Behaviour;

// A named scene object: active flag, transform, ordered children, components.
// Objects are owned by their parent (or by the scene when they are roots); use
// Handle<GameObject> for anything that must outlive the current frame.
class GameObject : public std::enable_shared_from_this<GameObject> {
public:
    // Creates an object as the last child of `parent` (or as a scene root).
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    // The first active object with this name anywhere in the scene ("a/b" paths too).
    static GameObject* Find(std::string_view name);

    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    int layer = 0;
    std::string tag;

    // --- active state
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool on);
    // Marked for destruction at the end of this frame.
    bool destroyPending() const { return destroyPending_; }

    // --- transform (rotation is about the screen axis, in degrees)
    Vec3 localPosition() const { return localPosition_; }
    float localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    void SetLocalPosition(Vec3 p) { localPosition_ = p; }
    void SetLocalRotation(float degrees) { localRotation_ = degrees; }
    void SetLocalScale(Vec3 s) { localScale_ = s; }
    Vec3 position() const;
    float rotation() const;
    Vec3 lossyScale() const;
    void SetPosition(Vec3 world);
    void SetRotation(float worldDegrees);
    // Converts a point between this object's local space and the world.
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    // --- hierarchy
    GameObject* parent() const { return parent_; }
    GameObject* root();
    const std::vector<std::shared_ptr<GameObject>>& children() const { return children_; }
    int childCount() const { return int(children_.size()); }
    GameObject* GetChild(int i) const;
    // A direct child by name, or a path of names separated by '/'; inactive ones too.
    GameObject* FindChild(std::string_view path) const;
    // Any descendant with this name (depth first, inactive ones too).
    GameObject* FindDescendant(std::string_view name) const;
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const GameObject* other) const;

    // --- components
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_shared<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& ch : children_)
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->parent_)
            if (auto* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

    Handle<GameObject> handle() { return MakeHandle(this); }
    Engine& engine() const { return *engine_; }

private:
    friend class Engine;
    friend class Behaviour;
    GameObject(Engine& e, std::string n);
    void Attach(std::shared_ptr<Component> c);
    void RefreshActive(bool parentActive);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_) out.push_back(t);
        for (auto& ch : children_) ch->CollectInChildren(out, includeInactive);
    }

    Engine* engine_;
    GameObject* parent_ = nullptr;
    std::vector<std::shared_ptr<GameObject>> children_;
    std::vector<std::shared_ptr<Component>> components_;
    Vec3 localPosition_{};
    float localRotation_ = 0;
    Vec3 localScale_{1, 1, 1};
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyPending_ = false;
    bool persistent_ = false;  // survives scene loads (roots only)
};

}  // namespace eng

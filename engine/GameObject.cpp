/*
 * Keeps the scene tree consistent: parent links, child lists, local transforms and the cached
 * active flags. World values are computed on demand by walking up the parents, whereas
 * activeInHierarchy_ is stored and must be refreshed downwards after a change of parent or of
 * activeSelf_. Objects without a parent live in the engine's roots_ list, so the sibling and
 * parenting code works on either list. Activation changes follow one order: note what was active,
 * change the flags, then tell the engine.
 */
#include "GameObject.h"

#include <algorithm>

#include "Behaviour.h"
#include "Engine.h"

namespace eng {

GameObject::GameObject(Engine& e, std::string n) : name(std::move(n)), engine_(&e) {}

GameObject::~GameObject() {
    // Children and components go with their object; detach them first so nothing
    // sees a half-destroyed parent.
    for (auto& ch : children_) ch->parent_ = nullptr;
    // A component still held elsewhere then sees a null owner, which isActiveAndEnabled and
    // SetEnabled test for.
    for (auto& c : components_) c->gameObject_ = nullptr;
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    return Engine::current().CreateObject(std::move(name), parent);
}

GameObject* GameObject::Find(std::string_view name) { return Engine::current().Find(name); }

// The owner, the active flag and the list entry are all set before the engine is told, so it
// receives a fully attached component. The raw pointer is taken first because the move empties c.
void GameObject::Attach(std::shared_ptr<Component> c) {
    c->gameObject_ = this;
    c->objectActive_ = activeInHierarchy_;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    engine_->OnComponentAttached(raw);
}

// Updates flags only and notifies nobody; callers do that once the whole subtree agrees.
void GameObject::RefreshActive(bool parentActive) {
    activeInHierarchy_ = parentActive && activeSelf_;
    for (auto& c : components_) c->objectActive_ = activeInHierarchy_;
    for (auto& ch : children_) ch->RefreshActive(activeInHierarchy_);
}

namespace {
// Stops at an inactive object, since everything below it is inactive too. The shared pointers keep
// the objects alive while the engine is called for them.
void CollectActive(GameObject* g, std::vector<std::shared_ptr<GameObject>>& out) {
    if (!g->activeInHierarchy()) return;
    out.push_back(g->shared_from_this());
    for (auto& ch : g->children()) CollectActive(ch.get(), out);
}
}  // namespace

// The active set is gathered before the flag changes, because afterwards the walk would find
// nothing. Switching on under an inactive parent only stores activeSelf_; switching off there
// notifies nobody, as nothing was active.
void GameObject::SetActive(bool on) {
    if (activeSelf_ == on) return;
    std::vector<std::shared_ptr<GameObject>> before;
    CollectActive(this, before);
    activeSelf_ = on;
    RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
    if (on) {
        if (activeInHierarchy_) engine_->ActivateComponents(this);
    } else {
        for (auto& g : before)
            if (!g->activeInHierarchy_) engine_->DeactivateComponents(g.get());
    }
}

// Scales, rotates, then offsets, and repeats in each parent. With position (10, 0), scale 2 and no
// rotation, (1, 0) becomes (12, 0); an unscaled, unrotated parent at (5, 0) makes it (17, 0).
Vec3 GameObject::TransformPoint(Vec3 local) const {
    Vec3 p = localPosition_ + RotateZ(localScale_.Scaled(local), localRotation_);
    return parent_ ? parent_->TransformPoint(p) : p;
}

// Undoes TransformPoint from the outermost parent inwards: 17 becomes 12, then 2, then 1. An axis
// with zero scale has no inverse and gives 0.
Vec3 GameObject::InverseTransformPoint(Vec3 world) const {
    Vec3 q = parent_ ? parent_->InverseTransformPoint(world) : world;
    Vec3 r = RotateZ(q - localPosition_, -localRotation_);
    auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    return {div(r.x, localScale_.x), div(r.y, localScale_.y), div(r.z, localScale_.z)};
}

Vec3 GameObject::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

float GameObject::rotation() const { return localRotation_ + (parent_ ? parent_->rotation() : 0.0f); }

Vec3 GameObject::lossyScale() const {
    return parent_ ? parent_->lossyScale().Scaled(localScale_) : localScale_;
}

void GameObject::SetPosition(Vec3 world) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
}

void GameObject::SetRotation(float worldDegrees) {
    localRotation_ = worldDegrees - (parent_ ? parent_->rotation() : 0.0f);
}

GameObject* GameObject::root() {
    GameObject* g = this;
    while (g->parent_) g = g->parent_;
    return g;
}

GameObject* GameObject::GetChild(int i) const {
    if (i < 0 || i >= int(children_.size())) return nullptr;
    return children_[size_t(i)].get();
}

// A failed search under one match goes on to the next sibling of the same name, so "Panel/Icon" is
// found even if only the second Panel has an Icon.
GameObject* GameObject::FindChild(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (auto& ch : children_) {
        if (ch->name != head || ch->destroyPending_) continue;
        if (slash == std::string_view::npos) return ch.get();
        if (auto* r = ch->FindChild(path.substr(slash + 1))) return r;
    }
    return nullptr;
}

GameObject* GameObject::FindDescendant(std::string_view n) const {
    for (auto& ch : children_) {
        if (ch->destroyPending_) continue;
        if (ch->name == n) return ch.get();
        if (auto* r = ch->FindDescendant(n)) return r;
    }
    return nullptr;
}

bool GameObject::IsChildOf(const GameObject* other) const {
    for (const GameObject* g = parent_; g; g = g->parent_)
        if (g == other) return true;
    return false;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    // Refusing itself and its own descendants keeps the tree free of cycles, which would make the
    // upward walks endless.
    if (newParent == parent_ || newParent == this || (newParent && newParent->IsChildOf(this))) return;
    Vec3 wp = position();
    float wr = rotation();
    std::vector<std::shared_ptr<GameObject>> before;
    CollectActive(this, before);
    bool wasActive = activeInHierarchy_;

    // Holds a reference while the object is in neither list; erasing the list's pointer could
    // otherwise destroy it.
    auto self = shared_from_this();
    auto& oldList = parent_ ? parent_->children_ : engine_->roots_;
    std::erase(oldList, self);
    parent_ = newParent;
    (newParent ? newParent->children_ : engine_->roots_).push_back(self);
    if (newParent) persistent_ = false;

    // Position and rotation are restored from the values saved before the move; localScale_ is
    // left alone, so the world scale may change.
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
    }
    RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
    if (!wasActive && activeInHierarchy_) engine_->ActivateComponents(this);
    if (wasActive && !activeInHierarchy_)
        for (auto& g : before) engine_->DeactivateComponents(g.get());
}

int GameObject::GetSiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : engine_->roots_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return int(i);
    return -1;
}

// The index counts positions after removal: in A, B, C, moving A to 2 gives B, C, A. Larger values
// are clamped, which SetAsLastSibling relies on.
void GameObject::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : engine_->roots_;
    auto self = shared_from_this();
    std::erase(list, self);
    index = std::clamp(index, 0, int(list.size()));
    list.insert(list.begin() + index, self);
}

void GameObject::SetAsLastSibling() {
    auto& list = parent_ ? parent_->children_ : engine_->roots_;
    SetSiblingIndex(int(list.size()));
}

// --- Behaviour

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && gameObject() && gameObject()->activeInHierarchy();
}

void Behaviour::SetEnabled(bool on) {
    if (enabled_ == on) return;
    // Stored before the engine is told, so isActiveAndEnabled already gives the new answer during
    // that call.
    enabled_ = on;
    if (gameObject()) gameObject()->engine().BehaviourEnabledChanged(this);
}

}  // namespace eng

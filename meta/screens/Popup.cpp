/*
 * Puts a background beside the dialog, removes both on closing, and lists the dialogs that are
 * open. Close sets closing_, which is not reset, and OpenPopups and Topmost then pass over that
 * popup although it exists until DestroyLater has run.
 */
#include "meta/screens/Popup.h"

#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/UIImage.h"

void Popup::AddBackground() {
    eng::GameObject* self = gameObject();
    eng::GameObject* root = self->parent();
    eng::GameObject* bg = self->engine().CreateObject("PopupBackground", root);
    auto* rect = eng::RectTransform::Ensure(*bg);
    rect->Stretch();
    bg->SetLocalScale({1, 1, 1});
    auto* image = bg->AddComponent<eng::UIImage>();
    image->color = backgroundColor;
    // Starts from nothing so that the cross-fade has a range to climb.
    image->SetFadeAlpha(0);
    image->CrossFadeAlpha(1, kBackgroundFadeIn);
    // Directly behind the popup: it takes the popup's place, pushing it one up.
    if (root) bg->SetSiblingIndex(self->GetSiblingIndex());
    m_background = bg->handle();
}

void Popup::RemoveBackground() {
    if (eng::GameObject* bg = m_background.get())
        if (auto* image = bg->GetComponent<eng::UIImage>()) image->CrossFadeAlpha(0, kBackgroundFadeOut);
}

void Popup::Close() {
    if (closing_) return;
    closing_ = true;
    if (auto* anim = gameObject()->GetComponent<eng::Animator>(); anim && anim->IsInState("Open")) anim->Play("Close");
    RemoveBackground();
    // An inactive popup gets no coroutine: it and its background are destroyed at once.
    if (gameObject()->activeInHierarchy()) {
        StartCoroutine(DestroyLater());
    } else {
        eng::Destroy(m_background.get());
        eng::Destroy(gameObject());
    }
}

eng::Routine Popup::DestroyLater() {
    // The 0.5 s wait outlasts the background's 0.2 s fade, so the background is not cut off
    // halfway.
    co_await eng::WaitForSeconds{kCloseTime};
    eng::Destroy(m_background.get());
    eng::Destroy(gameObject());
}

namespace {
void Collect(const eng::GameObject& g, std::vector<Popup*>& out) {
    // Ends the walk for the whole subtree, so popups below an inactive object are not counted.
    if (!g.activeInHierarchy() || g.destroyPending()) return;
    if (auto* p = g.GetComponent<Popup>(); p && !p->closing()) out.push_back(p);
    for (auto& c : g.children()) Collect(*c, out);
}
}  // namespace

std::vector<Popup*> Popup::OpenPopups(const eng::Engine& engine) {
    std::vector<Popup*> out;
    for (auto& r : engine.roots()) Collect(*r, out);
    return out;
}

Popup* Popup::Topmost(const eng::Engine& engine) {
    auto all = OpenPopups(engine);
    // The walk visits parents before children and siblings in order, so the last entry is the
    // topmost.
    return all.empty() ? nullptr : all.back();
}

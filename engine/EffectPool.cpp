/*
 * Reuses effect copies instead of creating one for each effect. Spawn picks or makes a copy,
 * activates it and stores its end time in until; Update deactivates the copies whose time has
 * come, which makes them available to Spawn again. Spawn lowers nextDue_ and Update recomputes it,
 * so Update can skip the scan while nothing is due. Copies are held by handle, since other code
 * may destroy them.
 */
#include "EffectPool.h"

#include <algorithm>
#include <limits>

#include "EffectBurst.h"
#include "Engine.h"
#include "GameObject.h"
#include "Log.h"

namespace eng {

// A pool marked for destruction counts as absent, so another pool's Awake can take its place
// before the old one is freed.
EffectPool* EffectPool::Find() {
    EffectPool* pool = current_.get();
    return pool && !pool->destroyPending() && !pool->gameObject()->destroyPending() ? pool : nullptr;
}

void EffectPool::Awake() {
    if (!Find()) current_ = MakeHandle(this);
}

bool EffectPool::Holds(std::string_view path) const {
    return templates.empty() || std::find(templates.begin(), templates.end(), path) != templates.end();
}

// Unlike Spawn, this adds no entry for an unknown path, so the counts read 0 for it.
const EffectPool::Entry* EffectPool::EntryFor(std::string_view path) const {
    for (const Entry& e : entries_)
        if (e.path == path) return &e;
    return nullptr;
}

GameObject* EffectPool::Spawn(std::string_view templatePath, Vec3 position) {
    if (!Holds(templatePath)) {
        Log::Error(Str("effect pool '", gameObject()->name, "' holds no effect \"", templatePath, "\""));
        return nullptr;
    }
    auto found = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.path == templatePath; });
    if (found == entries_.end()) found = entries_.insert(entries_.end(), Entry{std::string(templatePath), {}});
    Entry& entry = *found;
    // Copies destroyed by someone else are forgotten.
    std::erase_if(entry.copies, [](const Copy& c) { return !c.object || c.object->destroyPending(); });

    // A copy that was put away comes first; at the limit the one due soonest is taken over;
    // otherwise a new one is made.
    Copy* use = nullptr;
    for (Copy& c : entry.copies)
        if (!c.object->activeSelf()) {
            use = &c;
            break;
        }
    // A limit below 1 counts as 1, so the list cannot be empty when min_element's result is
    // dereferenced.
    if (!use && int(entry.copies.size()) >= std::max(limit, 1)) {
        use = &*std::min_element(entry.copies.begin(), entry.copies.end(),
                                 [](const Copy& a, const Copy& b) { return a.until < b.until; });
        use->object->SetActive(false);  // shown again from the start
    }
    if (!use) {
        GameObject* made = gameObject()->engine().Instantiate(templatePath, gameObject());
        if (!made) {
            Log::Error(Str("effect pool '", gameObject()->name, "': no effect template \"", templatePath, "\""));
            return nullptr;
        }
        // Put away until it is positioned, so the activation below happens at the final place.
        made->SetActive(false);
        entry.copies.push_back({made->handle(), 0});
        use = &entry.copies.back();
    }
    GameObject* obj = use->object.get();
    obj->SetPosition(position);
    obj->SetActive(true);
    const EffectBurst* burst = obj->GetComponentInChildren<EffectBurst>(true);
    // End times are in game time, so a time scale of 0 keeps copies out. A burst of 0.5 spawned at
    // 10 is due at 10.5.
    use->until = gameObject()->engine().time().time + (burst ? burst->duration : lifetime);
    nextDue_ = std::min(nextDue_, use->until);
    return obj;
}

void EffectPool::Update() {
    // Most frames nothing is due: the copies are not visited then.
    double now = gameObject()->engine().time().time;
    if (now < nextDue_) return;
    // Rebuilt from the copies still out; with none out it stays infinite until Spawn lowers it.
    nextDue_ = std::numeric_limits<double>::infinity();
    for (Entry& e : entries_)
        for (Copy& c : e.copies) {
            GameObject* obj = c.object.get();
            if (!obj || !obj->activeSelf()) continue;
            if (c.until <= now) obj->SetActive(false);
            else nextDue_ = std::min(nextDue_, c.until);
        }
}

int EffectPool::ActiveCount(std::string_view templatePath) const {
    const Entry* e = EntryFor(templatePath);
    if (!e) return 0;
    return int(std::count_if(e->copies.begin(), e->copies.end(),
                             [](const Copy& c) { return c.object && c.object->activeSelf(); }));
}

int EffectPool::ReadyCount(std::string_view templatePath) const {
    const Entry* e = EntryFor(templatePath);
    if (!e) return 0;
    return int(std::count_if(e->copies.begin(), e->copies.end(),
                             [](const Copy& c) { return c.object && !c.object->activeSelf(); }));
}

}  // namespace eng

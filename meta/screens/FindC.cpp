/*
 * Walks the object trees of the scene on a press and logs the objects whose component class
 * matches com. Search fills two parallel lists, so allItem[i] and all[i] describe the same hit.
 */
#include "meta/screens/FindC.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace {
std::string ClassName(const eng::Component& c) {
    const char* mangled = typeid(c).name();
    int status = 0;
    // The demangled buffer comes from malloc, hence std::free as the deleter. If demangling fails,
    // the mangled name is used.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string full = status == 0 && name ? name.get() : mangled;
    size_t colons = full.rfind("::");
    return colons == std::string::npos ? full : full.substr(colons + 2);
}

void Walk(eng::GameObject& g, const std::string& com, FindC& out) {
    for (auto& c : g.components())
        if (ClassName(*c) == com) {
            // An object with two matching components is listed twice.
            out.allItem.push_back(g.name);
            out.all.push_back(g.root()->name);
        }
    for (auto& ch : g.children()) Walk(*ch, com, out);
}
}  // namespace

void FindC::Search() {
    allItem.clear();
    all.clear();
    for (auto& r : gameObject()->engine().roots()) Walk(*r, com, *this);
}

void FindC::Update() {
    if (!gameObject()->engine().input().GetMouseButtonDown(0)) return;
    Search();
    for (size_t i = 0; i < allItem.size(); ++i) eng::Log::Info("FindC " + com + ": " + allItem[i] + " (in " + all[i] + ")");
}

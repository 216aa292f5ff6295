/*
 * Turns JSON component descriptions into live components. RegisterEngineComponents gives
 * ComponentFactory one function per type name; each puts its component on the object first and
 * then copies keys over the fields, so an absent key leaves the default standing. All but the
 * Animator read through a Reader, which gathers problems and finally reports keys that were not
 * asked for. The Animator walks its nested states with ReadClip and stops at the first problem.
 * Either way a failed read returns false with the text in err, and the component stays attached.
 */
#include "EngineComponents.h"

#include <cmath>
#include <set>

#include "Animator.h"
#include "Button.h"
#include "Camera.h"
#include "Canvas.h"
#include "Collider2D.h"
#include "GameObject.h"
#include "GridLayout.h"
#include "Log.h"
#include "RectTransform.h"
#include "ScrollView.h"
#include "Resources.h"
#include "SortingLayer.h"
#include "SpriteMask.h"
#include "SpriteRenderer.h"
#include "Toggle.h"
#include "UIImage.h"
#include "UIText.h"

namespace eng {
using json = nlohmann::json;

namespace {

// Reads the keys of one component desc. Every problem is collected into one
// message; a key with a bad value keeps the component's default, so a typo in a
// template shows as an error and the object still appears.
class Reader {
public:
    // The desc and the error text are held by reference, so a Reader must not outlive the factory
    // call it was made in.
    Reader(const char* type, const json& desc, std::string& err) : type_(type), s_(desc), err_(err) {}

    // Records the key as known even when the desc lacks it, because Finish reports each key that
    // was not recorded. A read function must therefore ask for every key it supports on each run,
    // or a valid key would be reported as unknown. The returned pointer refers into the desc.
    const json* Find(const char* k) {
        known_.insert(k);
        auto it = s_.find(k);
        return it == s_.end() ? nullptr : &*it;
    }
    // Appends instead of overwriting, so two mistakes read like: UIText: "bold" must be true or
    // false; UIText: unknown key "colour".
    void Fail(const std::string& msg) {
        if (!err_.empty()) err_ += "; ";
        err_ += type_ + ": " + msg;
    }
    void String(const char* k, std::string& out) {
        if (auto* v = Find(k)) {
            if (v->is_string()) out = v->get<std::string>();
            else Fail(Str("\"", k, "\" must be text"));
        }
    }
    void Bool(const char* k, bool& out) {
        if (auto* v = Find(k)) {
            if (v->is_boolean()) out = v->get<bool>();
            else Fail(Str("\"", k, "\" must be true or false"));
        }
    }
    // Only JSON integers pass: 2 is accepted, while 2.0 is stored by the JSON library as a
    // floating-point number and is refused. There is no range check here, so callers that need a
    // minimum test the field afterwards.
    void Int(const char* k, int& out) {
        if (auto* v = Find(k)) {
            if (v->is_number_integer()) out = v->get<int>();
            else Fail(Str("\"", k, "\" must be a whole number"));
        }
    }
    // Both bounds are inclusive, and a value outside them is refused, not clamped: a fillAmount of
    // 1.5 with bounds 0 and 1 adds an error and leaves the old value in place.
    void Float(const char* k, float& out, float lo = -1e30f, float hi = 1e30f) {
        if (auto* v = Find(k)) {
            float f = v->is_number() ? v->get<float>() : NAN;
            if (v->is_number() && f >= lo && f <= hi) out = f;
            else Fail(Str("\"", k, "\" must be a number from ", lo, " to ", hi));
        }
    }
    // With `positive`, both numbers must be strictly above zero, so [0, 100] is refused. The type
    // tests come first because get<float>() throws on a value such as text, and out is written
    // only once both numbers have passed, so it is never half changed.
    void Vector2(const char* k, Vec2& out, bool positive = false) {
        if (auto* v = Find(k)) {
            bool ok = v->is_array() && v->size() == 2 && (*v)[0].is_number() && (*v)[1].is_number();
            if (ok && positive) ok = (*v)[0].get<float>() > 0 && (*v)[1].get<float>() > 0;
            if (ok) out = {(*v)[0].get<float>(), (*v)[1].get<float>()};
            else Fail(Str("\"", k, positive ? "\" must be [x, y] above 0" : "\" must be [x, y]"));
        }
    }
    void Colour(const char* k, Color& out) {
        if (auto* v = Find(k)) {
            bool ok = v->is_array() && (v->size() == 3 || v->size() == 4);
            // Entries go into a local array first, so a bad third entry cannot leave out partly
            // overwritten. The fourth slot starts at 1, which makes [1, 0, 0] an opaque red.
            float c[4] = {1, 1, 1, 1};
            for (size_t i = 0; ok && i < v->size(); ++i) {
                ok = (*v)[i].is_number() && (*v)[i].get<float>() >= 0 && (*v)[i].get<float>() <= 1;
                if (ok) c[i] = (*v)[i].get<float>();
            }
            if (ok) out = {c[0], c[1], c[2], c[3]};
            else Fail(Str("\"", k, "\" must be [r, g, b] or [r, g, b, a] with values from 0 to 1"));
        }
    }
    // Unlike the other readers, this one also checks the current value when the key is absent or
    // not text, and reports it if no such layer exists. Callers guard it with Find, so a
    // component's default layer name is not tested unless the desc mentions the key.
    void Layer(const char* k, std::string& out) {
        std::string name = out;
        String(k, name);
        if (SortingLayer::IndexOf(name) >= 0) {
            out = name;
            return;
        }
        std::string all;
        for (auto& n : SortingLayer::Names()) all += (all.empty() ? "\"" : ", \"") + n + "\"";
        Fail(Str("unknown sorting layer \"", name, "\" (layers: ", all, ")"));
    }
    // Names are matched exactly, including case: "middleleft" does not select MiddleLeft. A value
    // that is not text skips the search and ends in the same error, which lists the accepted names
    // in the order given.
    template <class E>
    void Enum(const char* k, E& out, std::initializer_list<std::pair<const char*, E>> names) {
        if (auto* v = Find(k)) {
            if (v->is_string())
                for (auto& [n, e] : names)
                    if (*v == n) return void(out = e);
            std::string all;
            for (auto& [n, e] : names) all += (all.empty() ? "" : ", ") + std::string(n);
            Fail(Str("\"", k, "\" must be one of ", all));
        }
    }
    // Must come after all reads, because known_ is complete only then. "type" is exempt since it
    // is not a field that the read functions ask for. The result depends on the whole error text,
    // so anything already in err before this Reader was made also counts as failure.
    bool Finish() {
        for (auto& [k, v] : s_.items())
            if (k != "type" && !known_.count(k)) Fail(Str("unknown key \"", k, "\""));
        return err_.empty();
    }

private:
    std::string type_;
    const json& s_;
    std::string& err_;
    std::set<std::string> known_;
};

void ReadGraphic(Reader& r, UIGraphic& g) {
    r.Colour("color", g.color);
    r.Bool("raycastTarget", g.raycastTarget);
    // SetFadeAlpha is called only if the desc has the key, so a graphic without "alpha" is not
    // touched. If the value is bad, the error is recorded and the fade alpha is set to 1.
    if (r.Find("alpha")) {
        float a = 1;
        r.Float("alpha", a, 0, 1);
        g.SetFadeAlpha(a);
    }
}

void ReadSelectable(Reader& r, UISelectable& s) { r.Bool("interactable", s.interactable); }

// The same name can give different numbers under different methods: "top" is 1 for a vertical fill
// but 2 for a radial one. An edge that does not belong to the method gives -1, as does every name
// when the method is None.
int FillOriginByName(FillMethod m, const std::string& n) {
    if (m == FillMethod::Horizontal) return n == "left" ? 0 : n == "right" ? 1 : -1;
    if (m == FillMethod::Vertical) return n == "bottom" ? 0 : n == "top" ? 1 : -1;
    if (m == FillMethod::Radial360) return n == "bottom" ? 0 : n == "right" ? 1 : n == "top" ? 2 : n == "left" ? 3 : -1;
    return -1;
}

// Wraps a read function so that Finish runs after it for every type registered this way. The
// lambda keeps only the `type` pointer, not a copy of the text, so the argument must live as long
// as the registration; the string literals used below do.
template <class F>
void Add(const char* type, F read) {
    ComponentFactory::Register(type, [type, read](GameObject& obj, const json& desc, std::string& err) {
        Reader r(type, desc, err);
        read(obj, r);
        return r.Finish();
    });
}

// One state of an Animator: {"length": s, "loop": b, "next": "State",
// "tracks": [{"path": "Child", "property": "scale", "keys": [[t, x, y], ...]}]}.
bool ReadClip(const std::string& state, const json& j, AnimationClip& clip, std::string& err) {
    // The comma expression stores the message and yields false, so `return fail(...)` does both.
    // It replaces err instead of appending, and clip keeps whatever was filled in before the
    // failure.
    auto fail = [&](const std::string& m) { return err = "Animator: state \"" + state + "\": " + m, false; };
    if (!j.is_object()) return fail("is not an object");
    for (auto& [k, v] : j.items())
        if (k != "length" && k != "loop" && k != "next" && k != "tracks") return fail("unknown key \"" + k + "\"");
    // Each key's type is checked before j.value() reads it, because value() supplies its default
    // only for a missing key and throws when a present one has the wrong type.
    if (j.contains("length") && (!j["length"].is_number() || j["length"].get<float>() < 0))
        return fail("\"length\" must be a number of seconds");
    clip.length = j.value("length", 0.0f);
    if (j.contains("loop") && !j["loop"].is_boolean()) return fail("\"loop\" must be true or false");
    clip.loop = j.value("loop", false);
    if (j.contains("next") && !j["next"].is_string()) return fail("\"next\" must name a state");
    clip.next = j.value("next", "");
    if (!j.contains("tracks")) return true;
    if (!j["tracks"].is_array()) return fail("\"tracks\" must be a list");
    for (auto& t : j["tracks"]) {
        AnimTrack track;
        // The order of these tests matters: ParseAnimProperty needs the text the earlier ones have
        // established, and it also fills track.property, which decides the key format below.
        if (!t.is_object() || !t.contains("property") || !t["property"].is_string() ||
            !ParseAnimProperty(t["property"].get<std::string>(), track.property))
            return fail("a track needs a \"property\": scale, position, rotation, alpha or fill");
        if (t.contains("path") && !t["path"].is_string()) return fail("a track's \"path\" must be text");
        track.path = t.value("path", "");
        bool two = track.property == AnimProperty::scale || track.property == AnimProperty::position;
        if (!t.contains("keys") || !t["keys"].is_array() || t["keys"].empty())
            return fail("a track needs \"keys\"");
        // Starts below zero so that a first key at time 0 passes. Equal times are allowed: 0, 0.5,
        // 0.5 is accepted, while 0, 0.5, 0.4 is refused.
        float last = -1;
        for (auto& k : t["keys"]) {
            bool ok = k.is_array() && k.size() == (two ? 3u : 2u);
            for (size_t i = 0; ok && i < k.size(); ++i) ok = k[i].is_number();
            if (!ok) return fail(two ? "a key is [time, x, y]" : "a key is [time, value]");
            // For scale, [0.5, 1, 2] becomes time 0.5 with value (1, 2). For alpha, [0.5, 1]
            // becomes time 0.5 with value (1, 0), the second number being only a filler.
            AnimKey key{k[0].get<float>(), {k[1].get<float>(), two ? k[2].get<float>() : 0.0f}};
            if (key.time < last) return fail("keys must be in time order");
            last = key.time;
            track.keys.push_back(key);
        }
        clip.tracks.push_back(std::move(track));
    }
    return true;
}

}  // namespace

void RegisterEngineComponents() {
    Add("SpriteRenderer", [](GameObject& o, Reader& r) {
        auto* c = o.AddComponent<SpriteRenderer>();
        r.String("sprite", c->sprite);
        r.Colour("color", c->color);
        r.Vector2("size", c->size);
        if (r.Find("sortingLayer")) r.Layer("sortingLayer", c->sortingLayerName);
        r.Int("order", c->sortingOrder);
        r.Bool("enabled", c->enabled);
    });
    Add("SpriteMask", [](GameObject& o, Reader& r) {
        auto* c = o.AddComponent<SpriteMask>();
        r.Vector2("size", c->size, true);
        if (r.Find("sortingLayer")) r.Layer("sortingLayer", c->sortingLayerName);
        r.Int("backOrder", c->backSortingOrder);
        r.Int("frontOrder", c->frontSortingOrder);
        r.Bool("enabled", c->enabled);
    });
    Add("Camera", [](GameObject& o, Reader& r) {
        auto* c = o.AddComponent<Camera>();
        // The lower bound keeps the size above zero, so 0 is reported as an error instead of being
        // stored.
        r.Float("orthographicSize", c->orthographicSize, 0.001f, 1e6f);
        r.Colour("backgroundColor", c->backgroundColor);
    });
    Add("BoxCollider2D", [](GameObject& o, Reader& r) {
        auto* c = o.AddComponent<BoxCollider2D>();
        r.Vector2("size", c->size);
        r.Vector2("offset", c->offset);
        r.Bool("enabled", c->enabled);
    });
    Add("CircleCollider2D", [](GameObject& o, Reader& r) {
        auto* c = o.AddComponent<CircleCollider2D>();
        r.Float("radius", c->radius, 0, 1e6f);
        r.Vector2("offset", c->offset);
        r.Bool("enabled", c->enabled);
    });
    Add("Canvas", [](GameObject& o, Reader& r) {
        auto* c = o.AddComponent<Canvas>();
        r.Vector2("referenceResolution", c->referenceResolution, true);
        if (r.Find("sortingLayer")) r.Layer("sortingLayer", c->sortingLayerName);
        r.Int("order", c->sortingOrder);
    });
    Add("RectTransform", [](GameObject& o, Reader& r) {
        auto* c = RectTransform::Ensure(o);
        // Read from general to specific: "stretch" first, then "anchor", then the separate
        // corners. A later key overrides an earlier one, so "stretch" together with "anchorMin"
        // stretches the rect and then moves just that corner.
        bool stretch = false;
        r.Bool("stretch", stretch);
        if (stretch) c->Stretch();
        // Seeded from the current anchorMin, which is what SetAnchor receives if the "anchor"
        // value turns out to be bad.
        Vec2 a = c->anchorMin;
        if (r.Find("anchor")) {
            r.Vector2("anchor", a);
            c->SetAnchor(a);
        }
        r.Vector2("anchorMin", c->anchorMin);
        r.Vector2("anchorMax", c->anchorMax);
        r.Vector2("pivot", c->pivot);
        r.Vector2("size", c->sizeDelta);
    });
    Add("UIImage", [](GameObject& o, Reader& r) {
        RectTransform::Ensure(o);
        auto* c = o.AddComponent<UIImage>();
        ReadGraphic(r, *c);
        r.String("sprite", c->sprite);
        // Must be read before "fillOrigin", whose names and highest number both depend on the
        // method.
        r.Enum("fillMethod", c->fillMethod,
               {{"none", FillMethod::None}, {"horizontal", FillMethod::Horizontal},
                {"vertical", FillMethod::Vertical}, {"radial360", FillMethod::Radial360}});
        r.Float("fillAmount", c->fillAmount, 0, 1);
        // Accepts an edge name or its number. With radial360, "left" and 3 mean the same edge;
        // with horizontal the limit is 1, so 3 is refused. A value of any other type leaves n at
        // -1 and ends in the error.
        if (auto* v = r.Find("fillOrigin")) {
            int n = v->is_string() ? FillOriginByName(c->fillMethod, v->get<std::string>()) : -1;
            if (v->is_number_integer()) n = v->get<int>();
            int most = c->fillMethod == FillMethod::Radial360 ? 3 : 1;
            if (n >= 0 && n <= most) c->fillOrigin = n;
            else r.Fail("\"fillOrigin\" must name an edge of the fill method (left/right, bottom/top, or bottom/right/top/left for radial360)");
        }
        r.Bool("fillClockwise", c->fillClockwise);
        r.Bool("preserveAspect", c->preserveAspect);
    });
    Add("UIText", [](GameObject& o, Reader& r) {
        RectTransform::Ensure(o);
        auto* c = o.AddComponent<UIText>();
        ReadGraphic(r, *c);
        r.String("text", c->text);
        r.Int("fontSize", c->fontSize);
        // Int accepts zero and negative numbers and has already stored them by now, so the field
        // has to be put back to a usable size as well as reported.
        if (c->fontSize < 1) {
            r.Fail("\"fontSize\" must be at least 1");
            c->fontSize = 32;
        }
        r.Bool("bold", c->bold);
        r.Bool("wrap", c->wrap);
        r.Enum("alignment", c->alignment,
               {{"UpperLeft", TextAnchor::UpperLeft}, {"UpperCenter", TextAnchor::UpperCenter},
                {"UpperRight", TextAnchor::UpperRight}, {"MiddleLeft", TextAnchor::MiddleLeft},
                {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
                {"LowerLeft", TextAnchor::LowerLeft}, {"LowerCenter", TextAnchor::LowerCenter},
                {"LowerRight", TextAnchor::LowerRight}});
        r.Bool("outline", c->outline);
        // Giving a colour switches the outline on. This runs after "outline" is read, so it wins
        // even over "outline": false.
        if (r.Find("outlineColor")) {
            r.Colour("outlineColor", c->outlineColor);
            c->outline = true;
        }
        r.Float("outlineWidth", c->outlineWidth, 0, 64);
    });
    Add("Button", [](GameObject& o, Reader& r) {
        RectTransform::Ensure(o);
        ReadSelectable(r, *o.AddComponent<Button>());
    });
    ComponentFactory::Register("Animator", [](GameObject& o, const json& j, std::string& err) {
        auto* a = o.AddComponent<Animator>();
        // The Animator does not use a Reader, so unknown keys are checked here by hand, before any
        // state is read. The first one ends the read.
        for (auto& [k, v] : j.items())
            if (k != "type" && k != "states" && k != "default") return err = "Animator: unknown key \"" + k + "\"", false;
        if (j.contains("states")) {
            if (!j["states"].is_object()) return err = "Animator: \"states\" must map names to clips", false;
            // states[name] creates the entry before ReadClip fills it, so a clip that fails leaves
            // a partly filled state behind.
            for (auto& [name, clip] : j["states"].items())
                if (!ReadClip(name, clip, a->states[name], err)) return false;
        }
        // Checked after the states are loaded, since the name must match one of them. Without the
        // key, defaultState keeps the component's own value.
        if (j.contains("default")) {
            if (!j["default"].is_string() || !a->HasState(j["default"].get<std::string>()))
                return err = "Animator: \"default\" must name one of its states", false;
            a->defaultState = j["default"].get<std::string>();
        }
        return true;
    });
    Add("ScrollView", [](GameObject& o, Reader& r) {
        RectTransform::Ensure(o);
        auto* c = o.AddComponent<ScrollView>();
        r.Float("contentHeight", c->contentHeight, 0, 1e7f);
        r.Float("decelerationRate", c->decelerationRate, 0, 1);
    });
    Add("GridLayout", [](GameObject& o, Reader& r) {
        RectTransform::Ensure(o);
        auto* c = o.AddComponent<GridLayout>();
        r.Vector2("cellSize", c->cellSize, true);
        r.Vector2("spacing", c->spacing);
        r.Int("columns", c->columns);
        // Corrected before the Layout call below, so the children are never placed with a column
        // count under 1.
        if (c->columns < 1) {
            r.Fail("\"columns\" must be at least 1");
            c->columns = 1;
        }
        r.Float("paddingLeft", c->paddingLeft, 0, 1e6f);
        r.Float("paddingRight", c->paddingRight, 0, 1e6f);
        r.Float("paddingTop", c->paddingTop, 0, 1e6f);
        r.Float("paddingBottom", c->paddingBottom, 0, 1e6f);
        // The children are built before the components: they can be placed now.
        c->Layout();
    });
    Add("Toggle", [](GameObject& o, Reader& r) {
        RectTransform::Ensure(o);
        auto* c = o.AddComponent<Toggle>();
        ReadSelectable(r, *c);
        // Starts from the toggle's present state, so a missing or bad "isOn" writes the same value
        // back.
        bool on = c->isOn();
        r.Bool("isOn", on);
        c->SetIsOnWithoutNotify(on);
        r.String("graphic", c->graphicName);
    });
}

}  // namespace eng

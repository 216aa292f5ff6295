/*
 * Builds effect components from JSON descriptions. Each registered lambda adds the component
 * first, then lets a Keys reader overwrite its defaults field by field; the reader notes each key
 * it is asked for, and Finish reports the leftovers. On a failure the lambda returns false but
 * itself leaves the component attached, with the good values applied.
 */
#include "EffectComponents.h"

#include <set>

#include "EffectBurst.h"
#include "EffectPool.h"
#include "GameObject.h"
#include "Log.h"
#include "Resources.h"

namespace eng {
using json = nlohmann::json;

namespace {

// Reads the keys of one component desc; every problem goes into one message and a
// bad value keeps the default.
class Keys {
public:
    // Keeps references to the desc and the error text, so both must outlive it. Error text already
    // present on entry also makes Finish return false.
    Keys(const char* type, const json& desc, std::string& error) : type_(type), desc_(desc), error_(error) {}

    // The key is noted even when absent, so Finish knows every key that was asked for; null means
    // the default stands.
    const json* Find(const char* k) {
        known_.insert(k);
        auto it = desc_.find(k);
        return it == desc_.end() ? nullptr : &*it;
    }
    void Fail(const std::string& message) {
        if (!error_.empty()) error_ += "; ";
        error_ += type_ + ": " + message;
    }
    void Float(const char* k, float& out, float lo, float hi) {
        if (const json* v = Find(k)) {
            if (v->is_number() && v->get<float>() >= lo && v->get<float>() <= hi) out = v->get<float>();
            else Fail(Str("\"", k, "\" must be a number from ", lo, " to ", hi));
        }
    }
    void Int(const char* k, int& out, int lo, int hi) {
        if (const json* v = Find(k)) {
            // A value written as 5.0 is stored as a floating-point number and is refused here.
            if (v->is_number_integer() && v->get<int>() >= lo && v->get<int>() <= hi) out = v->get<int>();
            else Fail(Str("\"", k, "\" must be a whole number from ", lo, " to ", hi));
        }
    }
    void Vector2(const char* k, Vec2& out) {
        if (const json* v = Find(k)) {
            if (v->is_array() && v->size() == 2 && (*v)[0].is_number() && (*v)[1].is_number())
                out = {(*v)[0].get<float>(), (*v)[1].get<float>()};
            else Fail(Str("\"", k, "\" must be [x, y]"));
        }
    }
    void Texts(const char* k, std::vector<std::string>& out) {
        if (const json* v = Find(k)) {
            bool ok = v->is_array();
            // All elements are checked before the conversion, because get would throw on one that
            // is not a string; an empty list passes.
            for (size_t i = 0; ok && i < v->size(); ++i) ok = (*v)[i].is_string();
            if (ok) out = v->get<std::vector<std::string>>();
            else Fail(Str("\"", k, "\" must be a list of template paths"));
        }
    }
    // Call it after all the readers: a key not looked up by then is reported as unknown.
    bool Finish() {
        for (auto& [k, v] : desc_.items())
            if (k != "type" && !known_.count(k)) Fail(Str("unknown key \"", k, "\""));
        return error_.empty();
    }

private:
    std::string type_;
    const json& desc_;
    std::string& error_;
    std::set<std::string> known_;
};

}  // namespace

void RegisterEffectComponents() {
    ComponentFactory::Register("EffectBurst", [](GameObject& obj, const json& desc, std::string& error) {
        Keys k("EffectBurst", desc, error);
        auto* b = obj.AddComponent<EffectBurst>();
        k.Float("duration", b->duration, 0, 60);
        k.Vector2("fromScale", b->fromScale);
        k.Vector2("toScale", b->toScale);
        k.Float("fromAlpha", b->fromAlpha, 0, 1);
        k.Float("toAlpha", b->toAlpha, 0, 1);
        k.Float("spin", b->spin, -3600, 3600);
        return k.Finish();
    });
    ComponentFactory::Register("EffectPool", [](GameObject& obj, const json& desc, std::string& error) {
        Keys k("EffectPool", desc, error);
        auto* p = obj.AddComponent<EffectPool>();
        k.Texts("templates", p->templates);
        k.Float("lifetime", p->lifetime, 0, 60);
        k.Int("limit", p->limit, 1, 1000);
        return k.Finish();
    });
}

}  // namespace eng

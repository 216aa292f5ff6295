// The tuning fields as data: read from the settings file, set by name (the play
// console's "set"), listed for tests.
#include <charconv>
#include <cmath>
#include <set>
#include <sstream>
#include <variant>

#include <nlohmann/json.hpp>

#include "core/Configure.h"
#include "engine/JsonText.h"
#include "engine/Log.h"

namespace {

using Field = std::variant<float Configure::*, int Configure::*, bool Configure::*, std::string Configure::*>;
// Ties a settings key to the member it names. The member pointer holds no value itself, so one
// table serves every Configure object.
struct Entry {
    const char* name;
    Field field;
};

// The key is the member's own spelling, so renaming a member also renames its key in the settings
// file and in the play console.
#define F(name) Entry{#name, &Configure::name}
const std::vector<Entry>& Fields() {
    // Built once, on the first call. A member left out of this list can't be loaded, set or read
    // by name. The order here is the order of FieldNames and of the warnings about missing keys.
    static const std::vector<Entry> fields = {
        F(swapTime), F(destroyTime), F(dropTime), F(changingTime), F(hintDelay),
        F(scoreItem), F(finishedScoreItem),
        F(bonus1Star), F(bonus2Star), F(bonus3Star),
        F(package1Amount), F(package2Amount),
        F(beginFiveMovesLevel), F(beginRainbowLevel), F(beginBombBreakerLevel),
        F(beginFiveMovesCost1), F(beginFiveMovesCost2), F(beginRainbowCost1), F(beginRainbowCost2),
        F(beginBombBreakerCost1), F(beginBombBreakerCost2),
        F(keepPlayingCost), F(skipLevelCost),
        F(singleBreakerCost1), F(singleBreakerCost2), F(rowBreakerCost1), F(rowBreakerCost2),
        F(columnBreakerCost1), F(columnBreakerCost2), F(rainbowBreakerCost1), F(rainbowBreakerCost2),
        F(ovenBreakerCost1), F(ovenBreakerCost2),
        F(plusMoves), F(showHint),
        F(product1Coin), F(product2Coin), F(product3Coin), F(product4Coin), F(product5Coin),
        F(autoPopup), F(beginFiveMoves), F(beginRainbow), F(beginBombBreaker), F(touchIsSwallowed),
        F(maxLevel), F(checkSwap), F(encouragingPopup),
        F(life), F(timer), F(exitDateTime), F(maxLife),
        F(lifeRecoveryHour), F(lifeRecoveryMinute), F(lifeRecoverySecond),
    };
    return fields;
}
#undef F

const Entry* FindField(const std::string& name) {
    // A plain search for the exact name, case included. The returned pointer stays valid because
    // the static table is never changed after it is built.
    for (auto& e : Fields())
        if (name == e.name) return &e;
    return nullptr;
}

const char* KindName(const Field& f) {
    // The case numbers are positions in the Field variant: 0 float, 1 int, 2 bool, 3 std::string.
    // Reordering the variant means changing this switch and the one in SetValue.
    switch (f.index()) {
        case 0: return "a number";
        case 1: return "a whole number";
        case 2: return "true or false";
        default: return "a text";
    }
}

// Stores a JSON value into the field when it has the field's kind.
bool Assign(Configure& c, const Field& f, const nlohmann::json& v) {
    // The lambda is compiled once for each kind of member, and "if constexpr" keeps only the
    // branch that fits, so each store has the right type. Every refusal returns before the store,
    // which leaves the old value in place.
    return std::visit(
        [&](auto member) {
            using T = std::remove_reference_t<decltype(c.*member)>;
            if constexpr (std::is_same_v<T, float>) {
                // A whole number such as 3 is accepted here too and becomes 3.0.
                if (!v.is_number()) return false;
                double d = v.get<double>();
                if (!std::isfinite(d)) return false;
                c.*member = float(d);
            } else if constexpr (std::is_same_v<T, int>) {
                // 5.0 is refused for an int field, because JSON parsing gives it the
                // floating-point kind even though it has no fraction.
                if (!v.is_number_integer()) return false;
                // Read with 64 bits first, so that 3000000000 is seen to be over the int limit and
                // refused, not cut down to another number.
                auto n = v.get<int64_t>();
                if (n < INT32_MIN || n > INT32_MAX) return false;
                c.*member = int(n);
            } else if constexpr (std::is_same_v<T, bool>) {
                if (!v.is_boolean()) return false;
                c.*member = v.get<bool>();
            } else {
                if (!v.is_string()) return false;
                c.*member = v.get<std::string>();
            }
            return true;
        },
        f);
}

}  // namespace

std::vector<std::string> Configure::FieldNames() {
    std::vector<std::string> out;
    for (auto& e : Fields()) out.push_back(e.name);
    return out;
}

// False doesn't mean that nothing was loaded. Invalid JSON or a top level that is not an object
// changes no field, but after that each good value is stored even when others are refused or
// missing.
bool Configure::LoadSettingsText(const std::string& text, const std::string& source) {
    std::string err;
    auto parsed = eng::ParseJsonText<nlohmann::json>(text, err);
    if (!parsed) {
        eng::Log::Error(eng::Str("settings ", source, ": not valid JSON (", err, "); using the built-in values"));
        return false;
    }
    nlohmann::json doc = std::move(*parsed);
    if (!doc.is_object()) {
        eng::Log::Error(eng::Str("settings ", source, ": the top level is not an object; using the built-in values"));
        return false;
    }
    bool ok = true;
    for (auto& [key, value] : doc.items()) {
        const Entry* e = FindField(key);
        if (!e) {
            // An unknown key only warns and leaves the result true, unlike a value of the wrong
            // kind or a missing field.
            eng::Log::Warning(eng::Str("settings ", source, ": unknown key \"", key, "\" ignored"));
            continue;
        }
        if (!Assign(*this, e->field, value)) {
            // GetValue can report the kept value here because a failed Assign has not touched the
            // field.
            eng::Log::Error(eng::Str("settings ", source, ": \"", key, "\" must be ", KindName(e->field), ", not ",
                                     value.dump(), "; keeping ", GetValue(key)));
            ok = false;
        }
    }
    // A key that is present with a wrong value counts as present, so it isn't reported a second
    // time here.
    for (auto& e : Fields())
        if (!doc.contains(e.name)) {
            eng::Log::Warning(eng::Str("settings ", source, ": no value for \"", e.name, "\"; keeping ", GetValue(e.name)));
            ok = false;
        }
    return ok;
}

// Turns the text into a JSON value of the field's kind, then stores it through Assign, so the
// console and the file share the same checks. On success `error` is left as it was.
bool Configure::SetValue(const std::string& name, const std::string& value, std::string& error) {
    const Entry* e = FindField(name);
    // The comma operator sets the message first and then returns false. The other refusals below
    // use the same form.
    if (!e) return error = "no setting named " + name, false;
    nlohmann::json v;
    switch (e->field.index()) {
        case 0: {
            // Whole text must be a number.
            std::istringstream in(value);
            double d;
            // Blanks around the number are allowed, but anything else left over is not: "1.5 "
            // passes and "1.5x" fails.
            if (!(in >> d) || !(in >> std::ws).eof()) return error = name + " needs a number", false;
            v = d;
            break;
        }
        case 1: {
            int n;
            // Stricter than the float case: from_chars takes no leading blank or plus sign, and
            // the end pointer must reach the end of the text. "12" passes, "12 " and "+12" fail,
            // and a number too large for int comes back as an error code.
            auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
            if (ec != std::errc() || p != value.data() + value.size()) return error = name + " needs a whole number", false;
            v = n;
            break;
        }
        case 2:
            if (value != "true" && value != "false") return error = name + " needs true or false", false;
            v = value == "true";
            break;
        // The text is stored as it is and not parsed as JSON, so it needs no quotes.
        default: v = value;
    }
    if (!Assign(*this, e->field, v)) return error = name + " needs " + KindName(e->field), false;
    return true;
}

std::string Configure::GetValue(const std::string& name) const {
    const Entry* e = FindField(name);
    // An unknown name gives the same empty text as a text field that is empty.
    if (!e) return {};
    return std::visit(
        [&](auto member) -> std::string {
            using T = std::remove_cvref_t<decltype(this->*member)>;
            if constexpr (std::is_same_v<T, bool>)
                return (this->*member) ? "true" : "false";
            else if constexpr (std::is_same_v<T, std::string>)
                return this->*member;
            else {
                // Stream output keeps floats short: 0.5 reads "0.5", where std::to_string would
                // give "0.500000".
                std::ostringstream os;
                os << this->*member;
                return os.str();
            }
        },
        e->field);
}

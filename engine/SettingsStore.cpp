/*
 * Keeps typed settings in a map, loaded from a JSON file on construction and written back by
 * Flush. Each entry is an object whose single key names its type, such as "volume": {"float":
 * 0.5}, so the type survives a round trip. Loading takes the whole file or nothing, while the
 * getters return the caller's default for a key that is absent or of another type.
 */
#include "SettingsStore.h"

#include <cfloat>
#include <cmath>

#include <nlohmann/json.hpp>

#include "AtomicFile.h"
#include "JsonText.h"
#include "Log.h"

namespace eng {
namespace fs = std::filesystem;
using json = nlohmann::json;

SettingsStore::SettingsStore(fs::path file) : file_(std::move(file)) { Load(); }

void SettingsStore::Load() {
    std::error_code ec;
    // A missing file is a normal first start: the store stays empty and nothing is logged. Passing
    // ec keeps exists from throwing, and a failed check counts as missing.
    if (file_.empty() || !fs::exists(file_, ec)) return;
    std::string err;
    auto text = ReadWholeFile(file_, &err, kMaxBytes);
    std::string problem;
    if (!text) {
        problem = err;
    } else {
        try {
            auto parsed = ParseJsonText<json>(*text, err);
            if (!parsed) throw std::runtime_error("not valid JSON: " + err);
            json j = std::move(*parsed);
            if (!j.is_object() || !j.contains("entries") || !j["entries"].is_object())
                throw std::runtime_error("no \"entries\" object");
            for (auto& [k, v] : j["entries"].items()) {
                // Exactly one key is allowed, so an entry holding both "int" and "text" is
                // rejected as ambiguous.
                if (v.is_object() && v.size() == 1) {
                    if (v.contains("int") && v["int"].is_number_integer()) {
                        // Read as 64 bits first so that 2147483648 is refused and not wrapped to a
                        // negative int.
                        auto n = v["int"].get<int64_t>();
                        if (n < INT32_MIN || n > INT32_MAX) throw std::runtime_error("entry '" + Printable(k) + "' out of range");
                        entries_[k] = int(n);
                        continue;
                    }
                    // Whole numbers are accepted too: {"float": 2} loads as 2.0.
                    if (v.contains("float") && v["float"].is_number()) {
                        double d = v["float"].get<double>();
                        // Written as a negated test so that NaN fails as well. A value such as
                        // 1e39 fits a double but not a float and is refused.
                        if (!(std::fabs(d) <= double(FLT_MAX)))
                            throw std::runtime_error("entry '" + Printable(k) + "' out of range");
                        entries_[k] = float(d);
                        continue;
                    }
                    if (v.contains("text") && v["text"].is_string()) {
                        entries_[k] = v["text"].get<std::string>();
                        continue;
                    }
                }
                throw std::runtime_error("entry '" + Printable(k) + "' has no int, float or text value");
            }
        } catch (const std::exception& e) {
            problem = e.what();
        }
    }
    if (!problem.empty()) {
        // Entries read before the bad one are dropped too, so settings are never half loaded.
        entries_.clear();
        // Moving the file away keeps its contents from being replaced by the next Flush.
        fs::path aside = KeepAside(file_);
        Log::Error(Str("settings file ", file_.string(), " cannot be read (", problem, "); ",
                       aside.empty() ? std::string("could not move it aside")
                                     : "kept as " + aside.string(),
                       "; starting with default settings"));
    }
}

int SettingsStore::GetInt(const std::string& key, int def) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return def;
    // No conversion between types: a key stored by SetFloat gives def here, even if its value is
    // whole.
    if (auto* v = std::get_if<int>(&it->second)) return *v;
    return def;
}

float SettingsStore::GetFloat(const std::string& key, float def) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return def;
    if (auto* v = std::get_if<float>(&it->second)) return *v;
    return def;
}

std::string SettingsStore::GetString(const std::string& key, const std::string& def) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return def;
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return def;
}

// Setting a key replaces its type along with its value, so SetInt on a former text entry makes
// GetString return its default.
void SettingsStore::SetInt(const std::string& key, int v) { entries_[key] = v; }
void SettingsStore::SetFloat(const std::string& key, float v) { entries_[key] = v; }
void SettingsStore::SetString(const std::string& key, std::string v) { entries_[key] = std::move(v); }
bool SettingsStore::HasKey(const std::string& key) const { return entries_.count(key) > 0; }
void SettingsStore::DeleteKey(const std::string& key) { entries_.erase(key); }
void SettingsStore::DeleteAll() { entries_.clear(); }

bool SettingsStore::Flush() {
    // Without a path the store lives in memory only, and that counts as success.
    if (file_.empty()) return true;
    json e = json::object();
    for (auto& [k, v] : entries_) {
        if (auto* i = std::get_if<int>(&v)) e[k] = {{"int", *i}};
        else if (auto* f = std::get_if<float>(&v)) e[k] = {{"float", *f}};
        else e[k] = {{"text", std::get<std::string>(v)}};
    }
    json j = {{"version", 1}, {"entries", e}};
    std::string err;
    // On failure the entries stay in memory, so the caller can try Flush again.
    if (!WriteFileAtomic(file_, j.dump(1), &err)) {
        Log::Error("settings not saved: " + err);
        return false;
    }
    return true;
}

}  // namespace eng

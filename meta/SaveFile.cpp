/*
 * Loads and saves one text through BinaryEnvelope, with a ".bak" neighbour to fall back on. Load
 * tries the main file, then the backup, and takes a text only when the envelope opens and the
 * caller's decoder accepts it; a file failing either test is moved aside. Save and the restore
 * inside Load both go through Write, which picks the writer set by SetWriter or else the atomic
 * one.
 */
#include "meta/SaveFile.h"

#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "meta/BinaryEnvelope.h"

namespace fs = std::filesystem;

namespace {

SaveFile::Writer& CurrentWriter() {
    static SaveFile::Writer writer;
    return writer;
}

bool Write(const fs::path& file, std::string_view bytes, std::string* error) {
    if (auto& w = CurrentWriter()) return w(file, bytes, error);
    return eng::WriteFileAtomic(file, bytes, error, /*keepPrevious=*/true);
}

// Moves a broken file out of the way so that nothing later overwrites it.
void SetAside(const fs::path& file) {
    fs::path aside = eng::KeepAside(file);
    if (aside.empty())
        eng::Log::Error(eng::Str("save file ", file.string(), ": could not be moved aside"));
    else
        eng::Log::Error(eng::Str("save file ", file.string(), ": kept for inspection as ", aside.string()));
}

}  // namespace

void SaveFile::SetWriter(Writer writer) { CurrentWriter() = std::move(writer); }

SaveFile::SaveFile(fs::path file) : file_(std::move(file)) {}

fs::path SaveFile::backup() const {
    fs::path b = file_;
    // Appends to the whole name: "cookie.dat" becomes "cookie.dat.bak", where replace_extension
    // would give "cookie.bak".
    b += ".bak";
    return b;
}

std::optional<std::string> SaveFile::ReadText(const fs::path& file, std::string* bytes, std::string& error) const {
    auto data = eng::ReadWholeFile(file, &error, kMaxBytes);
    if (!data) return std::nullopt;
    auto text = BinaryEnvelope::Unwrap(*data, error);
    // The raw bytes are handed out only after a successful unwrap, so a restore writes back the
    // exact envelope that was read.
    if (text && bytes) *bytes = std::move(*data);
    return text;
}

std::optional<std::string> SaveFile::Load(const Decoder& decode) {
    if (file_.empty()) return std::nullopt;
    std::error_code ec;
    const fs::path bak = backup();
    std::string error;
    if (fs::exists(file_, ec)) {
        auto text = ReadText(file_, nullptr, error);
        if (text && decode(*text, error)) return text;
        eng::Log::Error(eng::Str("save file ", file_.string(), " cannot be read: ", error));
        // Must come before the restore below: Write keeps the file it replaces as the previous
        // version, so a broken file still in place would push out the good backup.
        SetAside(file_);
    } else if (!fs::exists(bak, ec)) {
        return std::nullopt;  // a new player
    } else {
        eng::Log::Warning(eng::Str("save file ", file_.string(), " is missing; trying the previous version"));
    }

    if (fs::exists(bak, ec)) {
        std::string bytes;
        auto text = ReadText(bak, &bytes, error);
        if (text && decode(*text, error)) {
            eng::Log::Warning(eng::Str("save file ", file_.string(), ": restored the previous version from ",
                                       bak.string()));
            // The main file was moved aside, so this leaves the backup as it is.
            if (!Write(file_, bytes, &error))
                eng::Log::Error(eng::Str("save file ", file_.string(), ": could not put the previous version back: ", error));
            // Returned even when the write back failed, since the decoder has already taken the
            // text in.
            return text;
        }
        eng::Log::Error(eng::Str("save file ", bak.string(), " cannot be read: ", error));
        SetAside(bak);
    }
    eng::Log::Error(eng::Str("save file ", file_.string(), ": no readable player data left; starting as a new player"));
    return std::nullopt;
}

bool SaveFile::Save(std::string_view text) {
    if (file_.empty()) return true;
    std::string error;
    if (Write(file_, BinaryEnvelope::Wrap(text), &error)) return true;
    // A writer may fail without giving a reason; the path then makes the log line name the file.
    if (error.empty()) error = file_.string() + ": could not be written";
    eng::Log::Error(eng::Str("save file ", error, "; the last change is not saved"));
    return false;
}

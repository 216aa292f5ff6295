/*
 * Encodes a surface into a string through a custom SDL stream, then passes the finished bytes to
 * the atomic file write, so a failed encode never reaches the target file.
 */
#include "PngWriter.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/AtomicFile.h"

namespace eng::PngWriter {

namespace {
// An SDL stream that appends to a string, so the PNG can be written atomically.
std::string& Buffer(SDL_RWops* rw) { return *static_cast<std::string*>(rw->hidden.unknown.data1); }

size_t SDLCALL WriteBytes(SDL_RWops* rw, const void* p, size_t size, size_t n) {
    Buffer(rw).append(static_cast<const char*>(p), size * n);
    // SDL expects the number of objects written, not bytes; less than n would count as a failed
    // write.
    return n;
}
size_t SDLCALL ReadBytes(SDL_RWops*, void*, size_t, size_t) { return 0; }
Sint64 SDLCALL Size(SDL_RWops* rw) { return Sint64(Buffer(rw).size()); }
Sint64 SDLCALL Seek(SDL_RWops* rw, Sint64 offset, int whence) {
    // Only "where am I" is needed by the encoder; the stream only grows.
    if (offset == 0 && (whence == RW_SEEK_CUR || whence == RW_SEEK_END)) return Sint64(Buffer(rw).size());
    return -1;
}
int SDLCALL Close(SDL_RWops* rw) {
    // Frees the stream alone: the string belongs to Write, which still reads it after the close.
    SDL_FreeRW(rw);
    return 0;
}
}  // namespace

bool Write(SDL_Surface* surface, const std::filesystem::path& file, std::string& error) {
    if (!surface) {
        error = "cannot write " + file.string() + ": nothing was rendered";
        return false;
    }
    std::string bytes;
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) {
        error = "cannot write " + file.string() + ": " + SDL_GetError();
        return false;
    }
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &bytes;
    rw->write = WriteBytes;
    rw->read = ReadBytes;
    rw->size = Size;
    rw->seek = Seek;
    rw->close = Close;
    // The 1 has the encoder close the stream, so rw must not be used after this call.
    int rc = IMG_SavePNG_RW(surface, rw, 1);
    if (rc != 0 || bytes.empty()) {
        error = "cannot encode " + file.string() + " as PNG: " + IMG_GetError();
        return false;
    }
    return WriteFileAtomic(file, bytes, &error);
}

}  // namespace eng::PngWriter

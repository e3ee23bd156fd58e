/*
 * Turns PNG or JPEG bytes into a bitmap by way of two SDL surfaces: the one SDL_image loads, and a
 * copy converted to 32-bit ARGB. Each failure fills `error` and returns null, after freeing the
 * surface held at that point.
 */
#include "platform/sdl/SdlImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

namespace sdl {

rt::BitmapDataPtr SdlImageDecoder::decode(const std::string& bytes, std::string& error) const {
    Format format = sniff(bytes);
    if (format == Format::None) {
        error = "not a PNG or JPEG picture";
        return nullptr;
    }
    // Reads straight from `bytes` without copying them, so the string must outlive the load.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        error = SDL_GetError();
        return nullptr;
    }
    // The 1 closes `rw` whether or not decoding succeeds.
    SDL_Surface* loaded = IMG_LoadTyped_RW(rw, 1, format == Format::Png ? "PNG" : "JPG");
    if (!loaded) {
        error = std::string("picture cannot be decoded: ") + IMG_GetError();
        return nullptr;
    }
    if (loaded->w < 1 || loaded->h < 1 || loaded->w > kMaxSide || loaded->h > kMaxSide) {
        SDL_FreeSurface(loaded);
        error = "picture size out of range";
        return nullptr;
    }
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb) {
        error = SDL_GetError();
        return nullptr;
    }
    auto bitmap = std::make_shared<rt::BitmapData>(argb->w, argb->h, true, 0);
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
        // Rows lie `pitch` bytes apart, which may be more than 4 * w, so each row's address is
        // computed from the pitch.
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(argb->pixels) + static_cast<std::ptrdiff_t>(y) * argb->pitch);
        for (int x = 0; x < argb->w; ++x) bitmap->setPixel32(x, y, row[x]);
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return bitmap;
}

}  // namespace sdl

/*
 * Feeds the image decoder pictures that are encoded in memory on the spot, so no image files are
 * needed, then feeds it damaged or foreign bytes, which must fail with a message.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "platform/sdl/SdlImageDecoder.h"

namespace {

// A 4 x 4 surface of one colour saved as JPEG or PNG into memory.
std::string encoded(bool jpeg, Uint32 argb) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, argb);
    // A memory stream can't grow, so the buffer is made 65536 bytes up front and cut down to the
    // written length afterwards.
    std::string out(1 << 16, '\0');
    SDL_RWops* rw = SDL_RWFromMem(out.data(), static_cast<int>(out.size()));
    int rc = jpeg ? IMG_SaveJPG_RW(s, rw, 0, 95) : IMG_SavePNG_RW(s, rw, 0);
    // The write position is the encoded length; it must be read before the stream is closed.
    Sint64 size = SDL_RWtell(rw);
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    if (rc != 0 || size <= 0) return "";
    out.resize(static_cast<std::size_t>(size));
    return out;
}

}  // namespace

TEST(SdlImageDecoder, DecodesPngAndJpegAndRefusesTheRest) {
    sdl::SdlImageDecoder decoder;
    std::string error;
    std::string png = encoded(false, 0xFF2040C0);
    std::string jpeg = encoded(true, 0xFF2040C0);
    ASSERT_FALSE(png.empty());
    ASSERT_FALSE(jpeg.empty());

    auto fromPng = decoder.decode(png, error);
    ASSERT_TRUE(fromPng) << error;
    // PNG is lossless, so the last pixel must match exactly, alpha included.
    EXPECT_EQ(fromPng->getPixel32(3, 3), 0xFF2040C0u);

    auto fromJpeg = decoder.decode(jpeg, error);
    ASSERT_TRUE(fromJpeg) << error;
    EXPECT_EQ(fromJpeg->width(), 4);
    std::uint32_t c = fromJpeg->getPixel32(1, 1);
    // JPEG is lossy, so red 32 may come back as 20 to 44; swapped red and blue would still fail.
    EXPECT_NEAR(double((c >> 16) & 0xFF), 0x20, 12);
    EXPECT_NEAR(double(c & 0xFF), 0xC0, 12);

    // A picture's bytes behind another signature are still refused, and so is damage.
    for (const std::string& bad : {std::string("BM") + png, std::string("<html>"),
                                   png.substr(0, 30), std::string("\xFF\xD8\xFF\xE0", 4)}) {
        // Cleared so that a message left by the previous input can't pass for this one's.
        error.clear();
        EXPECT_FALSE(decoder.decode(bad, error));
        EXPECT_FALSE(error.empty());
    }
}

#pragma once
#include <memory>
#include <string>

#include "runtime/display/BitmapData.h"

namespace rt {

// Turns downloaded bytes into pixels. Only PNG and JPEG are accepted, recognised by their
// signatures; anything else, a damaged file or a picture over kMaxSide pixels on a side fails.
class ImageDecoder {
public:
    static constexpr int kMaxSide = 4096;
    enum class Format { None, Png, Jpeg };

    virtual ~ImageDecoder() = default;
    // The picture, or null with `error` set.
    virtual BitmapDataPtr decode(const std::string& bytes, std::string& error) const = 0;

    static Format sniff(const std::string& bytes);

    // The decoder in use: PNG through cairo unless the window backend installs one that also
    // reads JPEG.
    static std::shared_ptr<const ImageDecoder> current();
    static void install(std::shared_ptr<const ImageDecoder> decoder);
};

}  // namespace rt

#pragma once
#include "runtime/display/ImageDecoder.h"

namespace sdl {

// PNG and JPEG decoding with SDL2_image, each only for bytes that carry its signature.
class SdlImageDecoder : public rt::ImageDecoder {
public:
    rt::BitmapDataPtr decode(const std::string& bytes, std::string& error) const override;
};

}  // namespace sdl

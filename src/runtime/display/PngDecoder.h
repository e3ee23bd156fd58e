#pragma once
#include "runtime/display/ImageDecoder.h"

namespace rt {

// PNG decoding with cairo; JPEG and everything else fail.
class PngDecoder : public ImageDecoder {
public:
    BitmapDataPtr decode(const std::string& bytes, std::string& error) const override;
};

}  // namespace rt

#pragma once
#include <memory>
#include <string>

#include "quillet/utils/QuilletUtilsVersion.h"

namespace rt {
class BitmapData;
class DisplayObject;
}  // namespace rt

namespace quillet {

// Bitmap and time helpers of the shared utility library.
class Tools {
public:
    // A new transparent width x height bitmap with `source` drawn into it in the source's own
    // coordinates shifted by (-srcX, -srcY), smoothed, keeping only what falls inside
    // (0, 0, clipW, clipH). The caller owns the result.
    static std::shared_ptr<rt::BitmapData> cutBmp(const rt::DisplayObject& source, int width,
                                                  int height, int srcX, int srcY, int clipW,
                                                  int clipH);

    // The local time as "hh:mm:ss:mmm" (hours, minutes and seconds to 2 digits, milliseconds
    // to 3), read from the runtime's wall clock.
    static std::string getNowTimeAndMileSecond_1();
};

}  // namespace quillet

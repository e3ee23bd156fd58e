#include "quillet/utils/Tools.h"

#include <cmath>
#include <cstdio>
#include <ctime>

#include "runtime/display/BitmapData.h"
#include "runtime/geom/Matrix.h"
#include "runtime/geom/Rectangle.h"
#include "runtime/system/MainLoop.h"

namespace quillet {

std::shared_ptr<rt::BitmapData> Tools::cutBmp(const rt::DisplayObject& source, int width,
                                              int height, int srcX, int srcY, int clipW,
                                              int clipH) {
    auto bmp = std::make_shared<rt::BitmapData>(width, height, true, 0x00000000u);
    const rt::Rectangle clip(0, 0, clipW, clipH);
    bmp->draw(source, rt::Matrix::translation(-srcX, -srcY), std::nullopt, clip, true);
    return bmp;
}

std::string Tools::getNowTimeAndMileSecond_1() {
    const double wall = rt::MainLoop::instance().clock().wallMs();
    const auto totalMs = static_cast<long long>(std::floor(wall));
    long long secs = totalMs / 1000;
    long long ms = totalMs % 1000;
    if (ms < 0) {
        ms += 1000;
        secs -= 1;
    }
    const auto t = static_cast<std::time_t>(secs);
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d:%03lld", local.tm_hour, local.tm_min,
                  local.tm_sec, ms);
    return text;
}

}  // namespace quillet

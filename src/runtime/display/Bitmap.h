#pragma once
#include <memory>

#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObject.h"

namespace rt {

// Shows a bitmap data, which many bitmaps may share and which can be swapped at any time.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(BitmapDataPtr data = nullptr, bool smoothing = false);

    const BitmapDataPtr& bitmapData() const { return data_; }
    void setBitmapData(BitmapDataPtr data);
    // Filtered when scaled or turned; nearest pixels otherwise.
    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool v);

    Rectangle contentBounds() const override;
    void renderContent(Renderer& renderer) const override;
    bool hitTestContent(const Point& local) const override;
    std::uint64_t contentStamp() const override;

private:
    BitmapDataPtr data_;
    bool smoothing_;
};

using BitmapPtr = std::shared_ptr<Bitmap>;

}  // namespace rt

#pragma once
#include <memory>
#include <optional>
#include <string>

#include "runtime/geom/Matrix.h"
#include "runtime/system/Object.h"
#include "tonvex/utils/PixelList.h"

namespace rt {
class Bitmap;
class BitmapData;
class DisplayObject;
class Event;
class Sprite;
}  // namespace rt

namespace tonvex {

// Plays a cached bitmap animation (PixelList) in a holder sprite on `parent`: a new picture is
// chosen every 3 display frames and put on screen only at the next render event, so the frames
// in between cost a counter update. It runs on its own frame events, also while a game pauses.
//
// The owner keeps the PixelClip for as long as it plays; removeSelf(), or the PixelClip going,
// stops it and takes the holder off parent.
class PixelClip : public rt::Object {
public:
    static constexpr int FRAMES_PER_PICTURE = 3;

    PixelClip(const std::shared_ptr<rt::Sprite>& parent, rt::DisplayObject& clip,
              const std::string& name, int rotation = 0, double scaleX = 1, double scaleY = 1,
              const std::optional<rt::Matrix>& matrix = std::nullopt, int tx = 0, int ty = 0,
              int xOffset = 0, int yOffset = 0);
    ~PixelClip() override;

    // Reverses the direction of play.
    void playBack();
    // Stops both events and takes the holder off parent when it is still its child.
    void removeSelf();

    const std::shared_ptr<rt::Sprite>& holder() const { return holder_; }
    const std::shared_ptr<rt::Bitmap>& bitmap() const { return bitmap_; }

private:
    void onFrame(rt::Event&);
    void onRender(rt::Event&);

    std::weak_ptr<rt::Sprite> parent_;
    std::shared_ptr<const PixelList::List> list_;
    int last_ = -1;
    int index_ = 0;
    int step_ = 1;
    int countdown_ = 0;
    std::shared_ptr<rt::BitmapData> chosen_;
    bool pending_ = false;
    std::shared_ptr<rt::Sprite> holder_;
    std::shared_ptr<rt::Bitmap> bitmap_;
};

}  // namespace tonvex

#pragma once
#include "runtime/display/DisplayObjectContainer.h"

namespace rt {

// A button with four state pictures: up, over and down are shown as the pointer moves over and
// presses it; the hit state (never shown) is the area that takes the pointer, the up state when
// it has none. The button is the target for hits on any of its pictures.
class SimpleButton : public DisplayObjectContainer {
public:
    SimpleButton(DisplayObjectPtr up = nullptr, DisplayObjectPtr over = nullptr,
                 DisplayObjectPtr down = nullptr, DisplayObjectPtr hit = nullptr);

    const DisplayObjectPtr& upState() const { return up_; }
    const DisplayObjectPtr& overState() const { return over_; }
    const DisplayObjectPtr& downState() const { return down_; }
    const DisplayObjectPtr& hitTestState() const { return hit_; }
    void setUpState(DisplayObjectPtr s);
    void setOverState(DisplayObjectPtr s);
    void setDownState(DisplayObjectPtr s);
    void setHitTestState(DisplayObjectPtr s) { hit_ = std::move(s); }

    // The picture shown now.
    const DisplayObject* currentState() const { return shown_.get(); }
    bool useHandCursor() const { return useHandCursor_; }
    void setUseHandCursor(bool v) { useHandCursor_ = v; }

    // True when a point in this button's coordinates lies on its hit area.
    bool hitsArea(const Point& local) const;

private:
    void onOver(Event&);
    void onOut(Event&);
    void onDown(Event&);
    void onUp(Event&);
    void show(const DisplayObjectPtr& state);
    void refresh();

    DisplayObjectPtr up_, over_, down_, hit_, shown_;
    bool pointerOver_ = false;
    bool pressed_ = false;
    bool useHandCursor_ = true;
};

using SimpleButtonPtr = std::shared_ptr<SimpleButton>;

}  // namespace rt

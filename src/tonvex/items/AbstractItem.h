#pragma once
#include <memory>
#include <string>

#include "runtime/geom/Matrix.h"
#include "tonvex/AbstractMoveObject.h"

namespace rt {
class MovieClip;
}

namespace tonvex {

class AbstractRobot;
class PixelClip;

// Base of every pick-up item: it lies on one cell (one item per cell) with its icon, a frame of
// the shared art "prop", until a robot takes it (changeStage, then eatProp) or something
// destroys it (deleProp, with a brick explosion).
//
// Item kinds are registered in rt::ClassRegistry under their class name ("CoinProp", ...) with
// a factory taking (run, column, row); an item made so places itself on that cell.
class AbstractItem : public AbstractMoveObject {
public:
    static constexpr const char* ICON_ART = "prop";
    static constexpr const char* EXPLOSION_ART = "brickExp";

    // An item that is not placed yet; make() and create() place it.
    using AbstractMoveObject::AbstractMoveObject;
    ~AbstractItem() override;

    // A new item of the kind on the cell; null (logged) for a kind that is not registered.
    static std::shared_ptr<AbstractItem> create(const std::string& kind,
                                                const std::shared_ptr<Game>& game, int x, int y);
    // A new item of class T placed on the cell.
    template <class T>
    static std::shared_ptr<T> make(const std::shared_ptr<Game>& game, int x, int y) {
        auto item = std::make_shared<T>(game);
        item->kind_ = T::NAME;
        item->init(x, y);
        return item;
    }

    // The class name the item was made under ("CoinProp"): the computer players choose their
    // targets by it and a knock-out makes another of its kind.
    const std::string& kind() const { return kind_; }
    void kind(const std::string& name) { kind_ = name; }
    int propNum() const { return _propNum; }

    const rt::SpritePtr& getContainer() const { return container(); }
    virtual void setProp();
    virtual void setNum() {}
    // Takes the cell's entry; an item already there loses its display and its entry.
    void resetMap(int x, int y);
    void deleDisplay();
    virtual void init(int x, int y);
    void motionEnd() override;
    // The effect on the robot that takes the item; the base gives the item points.
    virtual void changeStage(const std::shared_ptr<AbstractRobot>& robot);
    void resetDisplay() override;
    // Removal on pick-up: off the board and the display at once.
    void eatProp();
    // Destruction: off the board at once, then a brick explosion until its last frame.
    void deleProp();
    void dispose() override;

    // The cached icon once the art frame had an animation to capture.
    const std::shared_ptr<PixelClip>& pixelClip() const { return _pixelClip; }
    bool exploding() const { return static_cast<bool>(expMc_); }

protected:
    int _propNum = 0;
    rt::Matrix _matrix;
    std::shared_ptr<PixelClip> _pixelClip;

private:
    void captureIcon();
    void removeIcon();
    void leaveEntry();
    void brickExplosion();

    std::string kind_;
    std::shared_ptr<rt::MovieClip> propMc_;
    std::shared_ptr<rt::MovieClip> expMc_;
};

using AbstractItemPtr = std::shared_ptr<AbstractItem>;

}  // namespace tonvex

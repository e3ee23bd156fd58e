#include "tonvex/bombs/NinjialBomb.h"

#include "runtime/display/MovieClip.h"
#include "tonvex/gameengine/Game.h"

namespace tonvex {

void NinjialBomb::blast() {
    auto self = std::static_pointer_cast<Bomb>(strongRef());
    _blasted = true;
    if (_bombArt)
        if (auto* parent = _bombArt->parent()) parent->removeChild(_bombArt.get());
    const CellPos ahead = cellAhead();
    hitItem(ahead.x, ahead.y);
    if (auto e = engine()) e->addBlast(GameEngine::owning(self, &Bomb::ended));
}

void NinjialBomb::ended() {
    if (_continueTime > FLAME_RUNS - 1) {
        auto hold = strongRef();
        if (container())
            if (auto* parent = container()->parent()) parent->removeChild(container().get());
        if (auto e = engine()) e->removeBlast(GameEngine::key(this));
    }
    ++_continueTime;
}

}  // namespace tonvex

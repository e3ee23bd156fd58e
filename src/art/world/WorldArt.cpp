#include "art/world/WorldArt.h"

#include "art/world/FloorPainter.h"
#include "art/world/WorldLook.h"
#include "runtime/display/Library.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"

namespace art {

void WorldArt::registerSymbols() {
    for (const WorldLook::Entry& w : WorldLook::all()) {
        rt::Library::registerSymbol(WorldLook::backgroundName(w), [id = w.id] {
            auto sprite = rt::make<rt::Sprite>();
            auto floor = std::make_shared<rt::Shape>();
            FloorPainter::paint(floor->graphics(), id);
            sprite->addChild(floor);
            return sprite;
        });
    }
}

}  // namespace art

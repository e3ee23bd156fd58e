#include "art/world/WorldArt.h"

#include "art/style/SymbolKit.h"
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
    SymbolKit::registerClip("_brick", [] {
        auto tl = std::make_shared<rt::Timeline>(1);
        tl->place(1, SymbolKit::placed("", SymbolKit::drawn(&FloorPainter::paintPlate), 0));
        return std::shared_ptr<const rt::Timeline>(tl);
    });
}

}  // namespace art

#include "tonvex/items/AbstractItem.h"

#include "runtime/system/ClassRegistry.h"
#include "runtime/system/Log.h"

namespace tonvex {

std::shared_ptr<AbstractItem> AbstractItem::create(const std::string& kind,
                                                   const std::shared_ptr<Game>& game, int x,
                                                   int y) {
    auto item = rt::ClassRegistry::createAs<AbstractItem, std::shared_ptr<Game>, int, int>(
        kind, game, x, y);
    if (!item)
        rt::Log::write("no item class " + kind);
    else
        item->kind(kind);
    return item;
}

}  // namespace tonvex

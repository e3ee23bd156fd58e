#pragma once
#include <memory>
#include <string>

#include "tonvex/AbstractMoveObject.h"

namespace tonvex {

// Base of every pick-up item. Item kinds are registered in rt::ClassRegistry under their class
// name ("CoinProp", "NumProp", ...) with a factory taking (run, column, row); an item made so
// places itself on that cell.
class AbstractItem : public AbstractMoveObject {
public:
    using AbstractMoveObject::AbstractMoveObject;

    // A new item of the kind on the cell; null (logged) for a kind that is not registered.
    static std::shared_ptr<AbstractItem> create(const std::string& kind,
                                                const std::shared_ptr<Game>& game, int x, int y);

    // The class name the item was made under ("CoinProp"); the computer players choose their
    // targets by it.
    const std::string& kind() const { return kind_; }
    void kind(const std::string& name) { kind_ = name; }

private:
    std::string kind_;
};

using AbstractItemPtr = std::shared_ptr<AbstractItem>;

}  // namespace tonvex

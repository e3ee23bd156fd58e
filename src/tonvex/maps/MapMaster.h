#pragma once
#include <memory>
#include <string>
#include <vector>

#include "runtime/system/Object.h"

namespace tonvex {

// The map builder of one level. After the build it holds the level's item-drop counters, which
// every breaking box consults (Box::dropProp).
class MapMaster : public rt::Object {
public:
    static constexpr int PROP_TOTAL = 32;
    static constexpr int VEHICLE_NUM = 4;

    MapMaster() = default;

    // Items dropped by boxes so far; the setter ADDS its argument.
    int propCurrent() const { return propCurrent_; }
    void propCurrent(int add) { propCurrent_ += add; }
    // No drop once propCurrent has reached it; the setter ADDS its argument.
    int propTotal() const { return propTotal_; }
    void propTotal(int add) { propTotal_ += add; }

    // Chance that a break drops an item (the mode's propProp).
    double propProb = 0.6;
    // The kinds to draw from, each as often as its weight: the run's level list itself.
    std::shared_ptr<std::vector<std::string>> propArr =
        std::make_shared<std::vector<std::string>>();
    // Motorcycles, cars and frogs that may still drop.
    int vehicleNum = VEHICLE_NUM;

private:
    int propCurrent_ = 0;
    int propTotal_ = PROP_TOTAL;
};

using MapMasterPtr = std::shared_ptr<MapMaster>;

}  // namespace tonvex

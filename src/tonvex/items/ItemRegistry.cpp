/*
 * Ties each item's class name to a factory, so that AbstractItem::create can build an item from a
 * string. registerAll runs through the fixed list of classes, and add registers one of them unless
 * its name is already taken. The factories go through AbstractItem::make, so an item comes back
 * already placed on its cell.
 */
#include "tonvex/items/ItemRegistry.h"

#include "runtime/system/ClassRegistry.h"
#include "tonvex/items/tools/BombShoesProp.h"
#include "tonvex/items/tools/CoinProp.h"
#include "tonvex/items/tools/InvincibilityProp.h"
#include "tonvex/items/tools/LifeProp.h"
#include "tonvex/items/tools/NumProp.h"
#include "tonvex/items/tools/PowProp.h"
#include "tonvex/items/tools/ShieldProp.h"
#include "tonvex/items/tools/SpeedProp.h"
#include "tonvex/items/vehicle/CarInSpeedMode.h"
#include "tonvex/items/vehicle/CarProp.h"
#include "tonvex/items/vehicle/DragonProp.h"
#include "tonvex/items/vehicle/HooverCraftInSpeedMode.h"
#include "tonvex/items/vehicle/HorseInSpeedMode.h"
#include "tonvex/items/vehicle/HorseProp.h"
#include "tonvex/items/vehicle/MotoCycle.h"
#include "tonvex/items/vehicle/MotoCycleInSpeedMode.h"
#include "tonvex/items/weapons/BowlingBallProp.h"
#include "tonvex/items/weapons/BoxingProp.h"
#include "tonvex/items/weapons/FlamerProp.h"
#include "tonvex/items/weapons/GrenadeProp.h"
#include "tonvex/items/weapons/HammerProp.h"
#include "tonvex/items/weapons/LaserGunProp.h"
#include "tonvex/items/weapons/LauncherProp.h"
#include "tonvex/items/weapons/NinjialProp.h"
#include "tonvex/items/weapons/WaterGunProp.h"

namespace tonvex {

namespace {
// T needs a NAME, a constructor taking only the game, and AbstractItem as a base, since make<T>
// relies on all three.
template <class T>
void add() {
    // This makes registerAll repeatable. It also means that of two classes with the same NAME only
    // the first would be registered.
    if (rt::ClassRegistry::has(T::NAME)) return;
    // These argument types are the same ones AbstractItem::create names in its lookup; change both
    // together.
    rt::ClassRegistry::registerClass<std::shared_ptr<Game>, int, int>(
        T::NAME, [](std::shared_ptr<Game> game, int x, int y) -> std::shared_ptr<rt::Object> {
            return AbstractItem::make<T>(game, x, y);
        });
}
}  // namespace

// A new item class must be added here, or create finds no factory for its name, logs it and
// returns null.
void ItemRegistry::registerAll() {
    add<NumProp>();
    add<PowProp>();
    add<SpeedProp>();
    add<LifeProp>();
    add<BombShoesProp>();
    add<ShieldProp>();
    add<CoinProp>();
    add<GrenadeProp>();
    add<NinjialProp>();
    add<LauncherProp>();
    add<LaserGunProp>();
    add<FlamerProp>();
    add<BowlingBallProp>();
    add<WaterGunProp>();
    add<HooverCraftInSpeedMode>();
    add<MotoCycleInSpeedMode>();
    add<HorseInSpeedMode>();
    add<CarInSpeedMode>();
    add<InvincibilityProp>();
    add<MotoCycle>();
    add<CarProp>();
    add<HorseProp>();
    add<DragonProp>();
    add<HammerProp>();
    add<BoxingProp>();
}

}  // namespace tonvex

/*
 * Creates the world of a stage by its registered class name and brings it onto the board. create
 * registers the known worlds, builds the requested one and throws if there is none. setUp then
 * hands the world's values to the builder, draws the background, reads one random layout and
 * starts the build, in that order. The builder works on by its own timer after setUp returns.
 */
#include "tonvex/maps/mapData/AbstractMapSet.h"

#include <stdexcept>

#include "quillet/utils/Attach.h"
#include "quillet/utils/Tools.h"
#include "quillet/utils/debug/Trace.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Library.h"
#include "runtime/display/Sprite.h"
#include "runtime/system/ClassRegistry.h"
#include "tonvex/TonvexConst.h"
#include "tonvex/gameengine/Game.h"
#include "tonvex/gameengine/gamemode/GameModeConst.h"
#include "tonvex/maps/MapMaster.h"
#include "tonvex/maps/mapData/AbstractMapData.h"
#include "tonvex/maps/mapData/Basketball.h"
#include "tonvex/maps/mapData/Cavern.h"
#include "tonvex/maps/mapData/Egypt.h"
#include "tonvex/maps/mapData/Mysterious.h"
#include "tonvex/maps/mapData/Restaurant.h"
#include "tonvex/maps/mapData/Wedding.h"

namespace tonvex {

namespace {

template <class World>
void registerWorld(const char* stage) {
    using Builder = std::shared_ptr<MapMaster>;
    using Run = std::shared_ptr<Game>;
    const std::string name = std::string(AbstractMapSet::CLASS_PREFIX) + stage;
    // create registers the worlds on every call, so a name already present is left as it is.
    if (rt::ClassRegistry::has(name)) return;
    // The factory takes a builder and a run, the same pair create passes on, so every world class
    // needs a constructor with these two arguments.
    rt::ClassRegistry::registerClass<Builder, Run>(
        name, [](Builder builder, Run run) -> std::shared_ptr<rt::Object> {
            return std::make_shared<World>(builder, run);
        });
}

}  // namespace

void AbstractMapSet::registerWorlds() {
    registerWorld<Restaurant>(GameModeConst::RESTAURANT_STAGE);
    registerWorld<Basketball>(GameModeConst::BASKETBALL_STAGE);
    registerWorld<Wedding>(GameModeConst::WEDDING_STAGE);
    registerWorld<Mysterious>(GameModeConst::MYSTERIOUS_STAGE);
    registerWorld<Cavern>(GameModeConst::CAVERN_STAGE);
    registerWorld<Egypt>(GameModeConst::EGYPT_STAGE);
}

// Callers need not test for null: an unknown stage ends in an exception that names the class
// looked for.
std::shared_ptr<AbstractMapSet> AbstractMapSet::create(const std::string& stage,
                                                       const std::shared_ptr<MapMaster>& builder,
                                                       const std::shared_ptr<Game>& run) {
    registerWorlds();
    const std::string name = CLASS_PREFIX + stage;
    auto world = rt::ClassRegistry::createAs<AbstractMapSet>(name, builder, run);
    if (!world) throw std::runtime_error("no world class " + name);
    return world;
}

AbstractMapSet::AbstractMapSet(const std::shared_ptr<MapMaster>& builder,
                               const std::shared_ptr<Game>& run, std::string stage)
    : mapName(std::move(stage)),
      run_(run),
      builder_(builder),
      container_(run ? run->bgContainer : nullptr) {}

AbstractMapSet::~AbstractMapSet() = default;

void AbstractMapSet::setUp(const WorldValues& values, std::shared_ptr<AbstractMapData> reader) {
    background_ = values.background;
    mapData_ = std::move(reader);
    // These values must be set before the layout is read, because the reader checks wall variants
    // against fixedPropNum. With fixedPropNum 4, for example, a marker asking for variant 6
    // becomes a drawn wall.
    if (builder_) {
        builder_->beginNum = values.beginNum;
        builder_->fixedPropNum = values.fixedPropNum;
        builder_->unfixedPropNum = values.unfixedPropNum;
        builder_->mapName = mapName;
    }
    drawBackground(background_);
    // data() picks one of the layouts and the second pair of brackets runs it, so the reader must
    // not be null here.
    mapData_->data()();
    // Comes last because creatBoxs lays row 0 before it returns, from the cell values the reader
    // has just stored.
    if (builder_) builder_->creatBoxs();
}

void AbstractMapSet::drawBackground(const std::string& symbol) {
    // A world drawn before its picture exists still plays: the board shows on bare ground.
    if (!rt::Library::has(symbol)) {
        quillet::Trace("||error||", "no world background", symbol);
        return;
    }
    auto picture = quillet::Attach::getDisplayObject(symbol);
    bitmapData_ = quillet::Tools::cutBmp(*picture, BACKGROUND_SIZE, BACKGROUND_SIZE, 0, -30,
                                         BACKGROUND_SIZE, BACKGROUND_SIZE);
    bmp_ = std::make_shared<rt::Bitmap>(bitmapData_);
    bmp_->setX(TonvexConst::EXCURSION_X);
    bmp_->setY(TonvexConst::EXCURSION_Y);
    // Without a run there is no container, and the bitmap is made but not shown.
    if (container_) container_->addChild(bmp_);
}

// Releases the background pixels, then the reader with its hazards and check point loops. The
// builder is only let go, not disposed: a build still under way ends through MapMaster's own
// dispose or destructor. A second call finds the pointers null and changes nothing.
void AbstractMapSet::dispose() {
    if (bitmapData_) bitmapData_->dispose();
    bitmapData_.reset();
    bmp_.reset();
    if (mapData_) mapData_->dispose();
    mapData_.reset();
    builder_.reset();
    run_.reset();
    container_.reset();
    mapName.clear();
}

}  // namespace tonvex

/*
 * Runs the start-up sequence: debug tools, then the save, then loading the game data, whose
 * completion event builds the screen manager. Nothing after the data load may assume that the data
 * is ready; such work belongs in the completion handler.
 */
#include "tonvex/Main.h"

#include "framework/localization/display/CountriesBox.h"
#include "quillet/utils/debug/DebugToolSetting.h"
#include "quillet/utils/debug/TC.h"
#include "quillet/utils/debug/Trace.h"
#include "runtime/display/Library.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "tonvex/Root.h"
#include "tonvex/TonvexConst.h"
#include "tonvex/data/Cookie.h"
#include "tonvex/ui/UIEventConst.h"
#include "tonvex/ui/UIManager.h"
#include "tonvex/utils/XmlManager.h"

namespace tonvex {

Main::Main(const Key& key, std::shared_ptr<rt::Sprite> mainMc)
    : AbstractMainClass(key, std::move(mainMc)) {}

Main::~Main() = default;

void Main::start() {
    instance_ = std::static_pointer_cast<Main>(strongRef());
    if (auto* s = __GameMc->stage()) {
        stage = std::static_pointer_cast<rt::Stage>(s->strongRef());
    }
    quillet::DebugToolSetting::instance()->init(__GameMc, Root::__debug__);
    if (Root::__debug__) {
        showVersion(Root::VERSION_NUM);
        addDebugTools();
    }
    data::Cookie::instance().init();
    xml_ = std::make_shared<XmlManager>();
    // Listening starts before loading does, so a completion raised during setGameData() itself is
    // not missed.
    xml_->addEventListener(UIEventConst::XMLLOADING_COMPLETE, this, &Main::onXmlComplete);
    xml_->setGameData();
}

void Main::addDebugTools() {
    auto s = stage.lock();
    if (!s) return;
    // Outside the clipped main sprite, on top of everything.
    auto chooser = rt::Library::create(framework::CountriesBox::SYMBOL);
    // Aligns the right edges: on a stage 700 wide, a chooser 100 wide lands at x 600.
    chooser->setX(s->stageWidth() - chooser->width());
    chooser->setY(0);
    s->addChild(chooser);
    quillet::TC::InitTC(mainMc_.get());
}

void Main::onXmlComplete(rt::Event&) {
    auto s = stage.lock();
    // The stage is published before the screen manager is made, so screens built by it can already
    // read TonvexConst::STAGE.
    TonvexConst::STAGE = s;
    uiManager_ = UIManager::make(s, __GameMc);
}

}  // namespace tonvex

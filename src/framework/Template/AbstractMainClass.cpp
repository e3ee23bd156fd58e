/*
 * Sets up what a game needs before its own code runs: a "GameMc" sprite under the main sprite,
 * save names and analytics, both keyed by the cut game name. The name and the version label come
 * from the running root, so they depend on AbstractRootClass::instance().
 */
#include "framework/Template/AbstractMainClass.h"

#include "framework/Template/AbstractRootClass.h"
#include "framework/systemTool/GoogleEvent.h"
#include "framework/utils/SharedObjectUtil.h"
#include "runtime/display/Sprite.h"

namespace framework {

AbstractMainClass::AbstractMainClass(const Key&, std::shared_ptr<rt::Sprite> mainMc)
    : mainMc_(std::move(mainMc)) {}

AbstractMainClass::~AbstractMainClass() = default;

// start() comes last, so the concrete class finds its game sprite in place and its saves named.
void AbstractMainClass::construct() {
    __GameMc = std::make_shared<rt::Sprite>();
    __GameMc->setName("GameMc");
    if (mainMc_) mainMc_->addChild(__GameMc);
    initGameSetting();
    start();
}

// Empty when no root is running; a root without a text GAME_NAME throws.
std::string AbstractMainClass::gameNameUnderline() const {
    auto root = AbstractRootClass::instance();
    return root ? AbstractRootClass::cutGameName(root->textConstant("GAME_NAME")) : "";
}

void AbstractMainClass::initGameSetting() {
    const std::string name = gameNameUnderline();
    SharedObjectUtil::init(name);
    rt::DisplayObject* root = mainMc_ ? mainMc_->root() : nullptr;
    GoogleEvent::instance()->init(name, root, false);
}

void AbstractMainClass::showVersion(const std::string& text) {
    if (auto root = AbstractRootClass::instance()) root->showVersion(text);
}

void AbstractMainClass::hideVersion() {
    if (auto root = AbstractRootClass::instance()) root->hideVersion();
}

// The sprite is removed only if it still hangs under the main sprite. Both pointers are dropped,
// so a second call does nothing.
void AbstractMainClass::destroy() {
    if (__GameMc && mainMc_ && __GameMc->parent() == mainMc_.get()) {
        mainMc_->removeChild(__GameMc.get());
    }
    __GameMc.reset();
    mainMc_.reset();
}

}  // namespace framework

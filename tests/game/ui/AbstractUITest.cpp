#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/display/BitmapData.h"
#include "runtime/display/Library.h"
#include "runtime/display/MovieClip.h"
#include "runtime/events/MouseEvent.h"
#include "support/HeadlessFixture.h"
#include "tonvex/ui/AbstractLinksUI.h"
#include "tonvex/ui/UIEventConst.h"
#include "tonvex/ui/mySimpleButton.h"

namespace {

using tonvex::AbstractUI;
using tonvex::mySimpleButton;
using tonvex::UIEventConst;

constexpr const char* ART = "UI_TemplateTest";

// Art with one 4-frame button named "backBtn".
void registerArt() {
    rt::Library::registerSymbol(ART, [] {
        rt::Timeline t(1);
        t.place(1, {"backBtn",
                    rt::ChildFactory(rt::ChildFactory::Fn(
                        [] { return std::make_shared<rt::MovieClip>(rt::Timeline(4)); })),
                    1,
                    {},
                    {}});
        return std::make_shared<rt::MovieClip>(std::move(t));
    });
}

// A screen that records what each hook saw; its back button dispatches the flow event on the
// container and destroys the screen in the same handler, as every screen leaves.
class ProbeScreen : public tonvex::AbstractLinksUI {
public:
    ProbeScreen(const Key& k, std::shared_ptr<rt::Sprite> root, std::string code,
                std::vector<std::string>* calls)
        : AbstractLinksUI(k, std::move(root)), code_(std::move(code)), calls_(calls) {}

    std::shared_ptr<mySimpleButton> back;
    std::shared_ptr<rt::BitmapData> picture;
    // Leave on the press itself, ahead of the button's own press reaction.
    bool leaveOnPress = false;
    std::string codeSeenInInit;
    bool artOnRootInInitView = false;

protected:
    void init() override {
        AbstractLinksUI::init();
        calls_->push_back("init");
        codeSeenInInit = code_;
        setMc(ART);
    }
    void initView() override {
        calls_->push_back("initView");
        artOnRootInInitView = _mc && _mc->parent() == _root.get();
        auto clip = std::dynamic_pointer_cast<rt::MovieClip>(_mc->getChildByName("backBtn"));
        back = mySimpleButton::make(clip);
        simpleButtons.push_back(back);
        picture = std::make_shared<rt::BitmapData>(4, 4);
        bitmaps.push_back(picture);
    }
    void initListener() override {
        calls_->push_back("initListener");
        back->btn()->addEventListener(rt::MouseEvent::CLICK, this, &ProbeScreen::onBack);
        back->btn()->addEventListener(rt::MouseEvent::MOUSE_DOWN,
                                      rt::Listener(this, &ProbeScreen::onPress), false, 10);
    }
    void initData() override { calls_->push_back("initData"); }
    void delListener() override {
        calls_->push_back("delListener");
        if (!back->btn()) return;
        back->btn()->removeEventListener(rt::MouseEvent::CLICK, this, &ProbeScreen::onBack);
        back->btn()->removeEventListener(rt::MouseEvent::MOUSE_DOWN, this, &ProbeScreen::onPress);
    }

private:
    void onPress(rt::Event& e) {
        if (leaveOnPress) onBack(e);
    }
    void onBack(rt::Event&) {
        _root->dispatchEvent(UIEventConst::CHANGE_BACK);
        destroy();
        calls_->push_back("after destroy in handler");
    }

    std::string code_;
    std::vector<std::string>* calls_;
};

class AbstractUITest : public HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        registerArt();
        root = std::make_shared<rt::Sprite>();
        stage().addChild(root);
    }
    std::shared_ptr<ProbeScreen> makeScreen() {
        return AbstractUI::make<ProbeScreen>(root, "code 3", &calls);
    }

    std::shared_ptr<rt::Sprite> root;
    std::vector<std::string> calls;
};

TEST_F(AbstractUITest, MakingRunsEveryHookOnceInOrderAndReturnsACompleteScreen) {
    auto screen = makeScreen();
    EXPECT_EQ(calls, (std::vector<std::string>{"init", "initView", "initListener", "initData"}));
    EXPECT_EQ(screen->codeSeenInInit, "code 3");
    EXPECT_TRUE(screen->artOnRootInInitView);
    ASSERT_TRUE(screen->mc());
    EXPECT_EQ(root->getChildAt(root->numChildren() - 1), screen->mc());
    EXPECT_TRUE(screen->back->btn()->hasEventListener(rt::MouseEvent::CLICK));
    EXPECT_FALSE(screen->back->btn()->isPlaying());
}

TEST_F(AbstractUITest, MissingArtReachesTheMaker) {
    rt::Library::unregisterSymbol(ART);
    EXPECT_THROW(makeScreen(), std::runtime_error);
    EXPECT_EQ(root->numChildren(), 0);
}

TEST_F(AbstractUITest, DisplayTakesTheArtOffAndPutsItBackOnTop) {
    auto screen = makeScreen();
    auto other = std::make_shared<rt::Sprite>();
    screen->display(false);
    EXPECT_EQ(root->numChildren(), 0);
    root->addChild(other);
    screen->display(true);
    EXPECT_EQ(root->getChildAt(1), screen->mc());
}

// destroy of a hidden screen: nothing of root is touched and nothing fails; everything the
// screen held is still released.
TEST_F(AbstractUITest, DestroyOfAHiddenScreenRemovesNothingFromRoot) {
    auto screen = makeScreen();
    screen->display(false);
    auto other = std::make_shared<rt::Sprite>();
    root->addChild(other);
    auto button = screen->back;

    EXPECT_NO_THROW(screen->destroy());
    EXPECT_EQ(root->numChildren(), 1);
    EXPECT_EQ(root->getChildAt(0), other);
    EXPECT_EQ(screen->mc(), nullptr);
    EXPECT_EQ(button->btn(), nullptr);
    EXPECT_TRUE(screen->picture->disposed());
    EXPECT_EQ(calls.back(), "delListener");
    EXPECT_NO_THROW(screen->display(true));
    EXPECT_EQ(root->numChildren(), 1);
}

TEST_F(AbstractUITest, DestroyReleasesListenersArtButtonsAndBitmapsOnce) {
    auto screen = makeScreen();
    auto art = screen->mc();
    auto backClip = screen->back->btn();
    screen->destroy();
    EXPECT_FALSE(root->contains(art.get()));
    EXPECT_FALSE(backClip->hasEventListener(rt::MouseEvent::CLICK));
    EXPECT_FALSE(backClip->hasEventListener(rt::MouseEvent::MOUSE_OVER));
    EXPECT_TRUE(screen->released());
    EXPECT_TRUE(screen->picture->disposed());

    screen->destroy();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "delListener"), 1);
}

// The screen leaves from its own click handler: flow event first, then destroy. Its maker drops
// it on hearing the event, so the handler runs on with the last reference held by the dispatch.
TEST_F(AbstractUITest, ScreenDestroyedInItsOwnHandlerWhileItsOwnerDropsIt) {
    std::shared_ptr<ProbeScreen> current = makeScreen();
    std::weak_ptr<ProbeScreen> watch = current;
    int flowEvents = 0;
    root->addEventListener(UIEventConst::CHANGE_BACK, rt::Listener::fromFunction([&](rt::Event&) {
                               ++flowEvents;
                               current.reset();
                           }));
    auto clip = current->back->btn();
    clip->dispatchEvent(std::make_shared<rt::MouseEvent>(rt::MouseEvent::CLICK));

    EXPECT_EQ(flowEvents, 1);
    EXPECT_EQ(calls.back(), "after destroy in handler");
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(root->numChildren(), 0);
    // A second click on the old art reaches nobody.
    EXPECT_NO_THROW(clip->dispatchEvent(std::make_shared<rt::MouseEvent>(rt::MouseEvent::CLICK)));
    EXPECT_EQ(flowEvents, 1);
}

// Leaving on the press: the screen's handler runs first and releases the screen and its button
// wrapper; the wrapper's own press reaction, already due in that dispatch, must find nothing to
// act on.
TEST_F(AbstractUITest, ScreenLeavingOnThePressReleasesTheButtonMidDispatch) {
    std::shared_ptr<ProbeScreen> current = makeScreen();
    current->leaveOnPress = true;
    root->addEventListener(UIEventConst::CHANGE_BACK,
                           rt::Listener::fromFunction([&](rt::Event&) { current.reset(); }));
    auto clip = current->back->btn();
    std::weak_ptr<mySimpleButton> button = current->back;
    clip->dispatchEvent(std::make_shared<rt::MouseEvent>(rt::MouseEvent::MOUSE_DOWN));
    EXPECT_TRUE(button.expired());
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_FALSE(clip->hasEventListener(rt::MouseEvent::MOUSE_DOWN));
}

// The status panel puts its art under everything already on root.
class BottomScreen : public AbstractUI {
public:
    BottomScreen(const Key& k, std::shared_ptr<rt::Sprite> root) : AbstractUI(k, std::move(root)) {}

protected:
    void init() override { setMc(ART); }
    void setMc(const std::string& name) override {
        _mc = makeArt(name);
        _root->addChildAt(_mc, 0);
    }
};

TEST_F(AbstractUITest, OverriddenSetMcIsTheOneTheHooksUse) {
    auto board = std::make_shared<rt::Sprite>();
    root->addChild(board);
    auto panel = AbstractUI::make<BottomScreen>(root);
    EXPECT_EQ(root->getChildAt(0), panel->mc());
    EXPECT_EQ(root->getChildAt(1), board);
}

}  // namespace

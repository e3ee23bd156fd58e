#pragma once
#include <memory>
#include <string>
#include <vector>

#include "art/ArtSymbols.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/media/SoundLibrary.h"
#include "support/StartupFixture.h"
#include "tonvex/ui/AbstractUI.h"
#include "tonvex/ui/HowToPlay.h"
#include "tonvex/ui/SoundManger.h"

// A container on the stage for a screen, the art library, silent interface sounds and the
// flow events the screens send on the container.
class ScreenFixture : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        art::registerSymbols();
        for (const char* name : {"menuPress", "menuTouch", "uiMusic"}) {
            rt::SoundLibrary::registerPcm(name, std::vector<std::int16_t>(441, 0), 1, 44100);
        }
        container = std::make_shared<rt::Sprite>();
        stage().addChild(container);
        sound = tonvex::SoundManger::getInstance();
        tonvex::HowToPlay::forgetSlots();
    }
    void TearDown() override {
        tonvex::HowToPlay::forgetSlots();
        StartupFixture::TearDown();
    }

    // Records the flow events of `types` sent on the container.
    void hear(std::initializer_list<const char*> types) {
        for (const char* type : types) {
            container->addEventListener(
                type, rt::Listener::fromFunction(
                          [this, t = std::string(type)](rt::Event&) { heard.push_back(t); }, this));
        }
    }
    std::shared_ptr<rt::MovieClip> clip(const rt::DisplayObjectContainer& parent,
                                        const std::string& name) const {
        return std::dynamic_pointer_cast<rt::MovieClip>(parent.getChildByName(name));
    }
    std::shared_ptr<rt::MovieClip> clip(const tonvex::AbstractUI& screen,
                                        const std::string& name) const {
        return clip(*screen.mc(), name);
    }
    static void dispatch(const std::shared_ptr<rt::MovieClip>& target, const char* type) {
        target->dispatchEvent(std::make_shared<rt::MouseEvent>(type, true));
    }
    static void press(const std::shared_ptr<rt::MovieClip>& target) {
        dispatch(target, rt::MouseEvent::MOUSE_DOWN);
    }
    int plays(const std::string& name) {
        int n = 0;
        for (const auto& p : runtime().audio().plays()) n += p.name == name;
        return n;
    }
    // The pointer at the centre of `object` on the stage.
    static rt::Point centre(const rt::DisplayObject& object) {
        const auto box = object.getBounds(object.stage());
        return {box.x + box.width / 2, box.y + box.height / 2};
    }

    // A pointer click at the centre of `target`, which must be on the stage.
    void clickOn(const std::shared_ptr<rt::DisplayObject>& target) {
        ASSERT_TRUE(target);
        ASSERT_TRUE(target->stage());
        runtime().click(centre(*target));
    }
    // A click on the named child of `screen`'s art.
    void clickOn(const std::shared_ptr<tonvex::AbstractUI>& screen, const char* name) {
        ASSERT_TRUE(screen && screen->mc()) << name;
        clickOn(screen->mc()->getChildByName(name));
    }

    std::shared_ptr<rt::Sprite> container;
    std::shared_ptr<tonvex::SoundManger> sound;
    std::vector<std::string> heard;
};

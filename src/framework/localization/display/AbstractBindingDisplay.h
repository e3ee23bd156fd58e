#pragma once
#include <memory>
#include <string>

#include "framework/Template/IDestroyable.h"
#include "runtime/display/MovieClip.h"

namespace rt {
class Event;
}

namespace framework {

// The base of the localized display components that the art places. The common life cycle:
// announced when made, set up once when first added to the stage, listeners released when
// removed from it; added again, a component stays without listeners. Only subclasses are made
// (the constructor is protected).
class AbstractBindingDisplay : public rt::MovieClip, public IDestroyable {
public:
    ~AbstractBindingDisplay() override;

    void destroy() override {}
    // Both may serve as listeners; the event is optional.
    virtual void initEvent(rt::Event* event = nullptr);
    virtual void delEvent(rt::Event* event = nullptr);

    const std::string& displayType() const { return displayType_; }
    bool isSetUp() const { return setUp_; }

protected:
    // `displayType` names the component in its announcements; an empty timeline makes a clip
    // with one empty frame.
    AbstractBindingDisplay(std::shared_ptr<const rt::Timeline> timeline, std::string displayType);

    // Sends a life-cycle event with this component on the manager.
    void announce(const std::string& type);
    // Listens for the own added-to-stage event; the first one runs initEvent.
    void waitForStage();
    // The common start of a set-up: stop waiting for the stage, listen for the removal.
    // False when the component was set up before (nothing more is done then).
    bool beginSetUp();
    // The common end of a release: stop listening for the removal, announce it.
    void endRelease();

    // The three-frame link button: frame 1, hand cursor, children take no mouse; its five
    // mouse listeners (frames 1 normal, 2 highlighted, 3 pressed) and the click as onClick.
    void makeButton();
    void listenAsButton(bool on);
    virtual void onClick() {}

private:
    void onAddedToStage(rt::Event& event);
    void onRemovedFromStage(rt::Event& event);
    void onButtonMouse(rt::Event& event);

    std::string displayType_;
    bool setUp_ = false;
};

}  // namespace framework

#pragma once
#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "art/host/HostArt.h"
#include "art/robots/RobotArt.h"
#include "corvane/AdMgr.h"
#include "corvane/CorvaneMain.h"
#include "corvane/CorvaneSetting.h"
#include "corvane/extensions/ScriptedAdExtension.h"
#include "corvane/extensions/ScriptedVideoAds.h"
#include "corvane/os.h"
#include "platform/headless/FakeNetwork.h"
#include "platform/headless/HeadlessRuntime.h"
#include "runtime/display/MovieRegistry.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/media/SoundMixer.h"
#include "runtime/net/HttpTransport.h"
#include "runtime/system/Capabilities.h"

// A 905 x 510 headless runtime with the host's art (and the robots its ads show), a scripted
// network, scripted ad extensions and a small stand-in for the game movie (a 700 x 510 sprite), so
// the host's own behaviour is tested without starting the whole game.
class HostFixture : public testing::Test {
protected:
    void SetUp() override {
        runtime_ = std::make_unique<headless::HeadlessRuntime>(905, 510);
        runtime_->seedRandom(7);
        runtime_->setWallClock(1.7e12);
        // The ads place the robots when the host's art is made, so these come first.
        art::RobotArt::registerSymbols();
        art::HostArt::registerSymbols();
        net = std::make_shared<headless::FakeNetwork>();
        rt::HttpTransport::install(net);
        corvane::CorvaneSetting::reset();
        rt::Capabilities::reset();
        corvane::os::refresh();
        rt::SoundMixer::setVolume(1);
        rt::MovieRegistry::registerMovie(corvane::CorvaneMain::GAME_MOVIE, [] {
            auto game = std::make_shared<rt::Sprite>();
            auto face = std::make_shared<rt::Shape>();
            face->graphics().beginFill(0x3a86ff);
            face->graphics().drawRect(0, 0, 700, 510);
            face->graphics().endFill();
            game->addChild(face);
            return game;
        });
        corvane::AdMgr::setExtensions([this](rt::Stage&) {
            ads = std::make_shared<corvane::ScriptedAdExtension>();
            video = std::make_shared<corvane::ScriptedVideoAds>();
            return corvane::AdMgr::Extensions{ads, video};
        });
        stage().addEventListener(rt::KeyboardEvent::KEY_DOWN,
                                 rt::Listener::fromFunction([this](rt::Event& e) { record(e); }));
        stage().addEventListener(rt::KeyboardEvent::KEY_UP,
                                 rt::Listener::fromFunction([this](rt::Event& e) { record(e); }));
    }

    void TearDown() override {
        if (HasFailure()) {
            for (const auto& line : runtime_->logLines()) std::cerr << "[log] " << line << "\n";
        }
        if (host) host->destroy();
        host.reset();
        corvane::CorvaneMain::adMgr.reset();
        corvane::AdMgr::setExtensions({});
        rt::MovieRegistry::unregisterMovie(corvane::CorvaneMain::GAME_MOVIE);
        rt::HttpTransport::install(nullptr);
        corvane::CorvaneSetting::reset();
        rt::Capabilities::reset();
        corvane::os::refresh();
        rt::SoundMixer::setVolume(1);
        runtime_.reset();
    }

    headless::HeadlessRuntime& runtime() { return *runtime_; }
    rt::Stage& stage() { return runtime_->stage(); }

    // Behave as a platform: "AND" or "IOS" (or "LNX").
    static void platform(const std::string& word) {
        rt::Capabilities::setVersion(word + " 11,0,0,0");
        corvane::os::refresh();
    }

    // Makes the host, puts it on the stage and runs until the game movie is stretched.
    void startHost(int frames = 3) {
        host = corvane::CorvaneMain::make();
        stage().addChild(host);
        runtime().stepFrames(frames);
    }

    // "down 38/40" or "up 32/32": each key event the stage heard, with its key and char codes.
    void record(rt::Event& e) {
        auto& k = dynamic_cast<rt::KeyboardEvent&>(e);
        keys.push_back(std::string(k.type() == rt::KeyboardEvent::KEY_DOWN ? "down " : "up ") +
                       std::to_string(k.keyCode()) + "/" + std::to_string(k.charCode()));
        modifiers = modifiers || k.ctrlKey() || k.altKey() || k.shiftKey();
        bubbled = bubbled || k.bubbles();
    }

    std::shared_ptr<headless::FakeNetwork> net;
    std::shared_ptr<corvane::ScriptedAdExtension> ads;
    std::shared_ptr<corvane::ScriptedVideoAds> video;
    std::shared_ptr<corvane::CorvaneMain> host;
    std::vector<std::string> keys;
    bool modifiers = false;
    bool bubbled = false;

private:
    std::unique_ptr<headless::HeadlessRuntime> runtime_;
};

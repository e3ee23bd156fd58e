/*
 * Brackets each test with the same wipe of process-wide state: the private reset runs first in
 * set-up, before the portal and tracker factory go in, and first in tear-down, before they come
 * out. The code under test reaches both through static install points, while the protected members
 * let the test look at the same portal and at the tracker last built. The base fixture's runtime
 * is up before any of this starts and goes down after the wipe.
 */
#pragma once
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "framework/analytics/RecordingTracker.h"
#include "framework/direvaruzi/LocalPortalServices.h"
#include "framework/localization/CountryInfo.h"
#include "framework/localization/DomainInfo.h"
#include "framework/localization/SiteInfo.h"
#include "framework/systemTool/Award_HighScore.h"
#include "framework/systemTool/GoogleEvent.h"
#include "framework/systemTool/VeltoSetting.h"
#include "framework/utils/SharedObjectUtil.h"
#include "quillet/utils/debug/DebugToolSetting.h"
#include "quillet/utils/debug/HideConsole.h"
#include "runtime/net/ExternalInterface.h"
#include "runtime/net/LocalConnection.h"
#include "runtime/system/Capabilities.h"
#include "support/HeadlessFixture.h"
#include "tonvex/GameModel.h"
#include "tonvex/TonvexConst.h"
#include "tonvex/ui/SoundManger.h"
#include "tonvex/ui/UIManager.h"

// A headless runtime plus a clean start-up world: a local portal in a temporary folder, a
// recording analytics tracker, fresh framework singletons and default next-game settings. The
// framework's singletons outlive a test, so each test starts and ends with them dropped.
class StartupFixture : public HeadlessFixture {
protected:
    // reset() installs a null portal, so it has to run before install(portal); the other way round
    // the test would start without one.
    void SetUp() override {
        HeadlessFixture::SetUp();
        reset();
        // mkdtemp writes the chosen letters over the X's in place, hence a modifiable string; the
        // unique name keeps test processes running side by side out of each other's portal data.
        auto base = outputPath("portal-XXXXXX").string();
        folder_ = ::mkdtemp(base.data());
        portal = std::make_shared<direvaruzi::LocalPortalServices>((folder_ / "portal").string());
        direvaruzi::DirevAruziServices::install(portal);
        // The factory captures this, so TearDown must clear it before the fixture dies. Until it
        // is called, tracker stays null; a second call replaces the tracker the test sees.
        analytics::AnalyticsTracker::setFactory(
            [this](const analytics::AnalyticsTracker::Setup& s) {
                tracker = std::make_shared<analytics::RecordingTracker>(s);
                return tracker;
            });
        framework::SharedObjectUtil::init("tonvex_4");
    }

    // The folder goes last, after the installed portal and the fixture's own reference to it have
    // been dropped.
    void TearDown() override {
        reset();
        portal.reset();
        tracker.reset();
        analytics::AnalyticsTracker::setFactory({});
        HeadlessFixture::TearDown();
        std::filesystem::remove_all(folder_);
    }

    // Counts the analytics events whose action is `action`.
    int eventCount(const std::string& action) const {
        int n = 0;
        // No tracker yet counts as no events, so a test can expect 0 before analytics has started.
        if (tracker) {
            for (const auto& e : tracker->events()) n += e.action == action;
        }
        return n;
    }

    std::shared_ptr<direvaruzi::LocalPortalServices> portal;
    std::shared_ptr<analytics::RecordingTracker> tracker;

private:
    static void reset() {
        if (framework::VeltoSetting::exists()) framework::VeltoSetting::instance()->destroy();
        if (framework::Award_HighScore::exists()) framework::Award_HighScore::instance()->destroy();
        framework::GoogleEvent::instance()->destroy();
        framework::VeltoSetting::__SKIP_VELTO_SDK__ = false;
        direvaruzi::DirevAruziServices::install(nullptr);
        framework::CountryInfo::Instance().destroy();
        framework::SiteInfo::destroy();
        framework::DomainInfo::destroy();
        rt::Capabilities::reset();
        rt::ExternalInterface::setPageAddress(std::nullopt);
        rt::LocalConnection::setDomain("");
        quillet::HideConsole = false;
        // The start arms the hidden-word listener on its stage; a later test must get a fresh one.
        quillet::DebugToolSetting::instance()->destroy();
        tonvex::GameModel::init();
        tonvex::GameModel::quality(std::nullopt);
        tonvex::UIManager::firstLoad = false;
        tonvex::TonvexConst::SEX = "boy";
        auto sound = tonvex::SoundManger::getInstance();
        // The sound manager is kept rather than destroyed, so its switches are turned back on by
        // hand; otherwise a test that muted sound would leave the next one muted.
        sound->nullUiMusic();
        sound->soundSwitch(true);
        sound->musicSwitch(true);
    }

    std::filesystem::path folder_;
};

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "framework/direvaruzi/LocalPortalServices.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/PngDecoder.h"
#include "runtime/display/Sprite.h"
#include "runtime/events/ErrorEvent.h"
#include "runtime/system/MainLoop.h"
#include "runtime/utils/XmlReader.h"
#include "support/TestOutput.h"

namespace fs = std::filesystem;
using direvaruzi::DirevAruziServices;
using direvaruzi::LocalPortalServices;

namespace {

class LocalPortal : public ::testing::Test {
protected:
    void SetUp() override {
        // The main loop is a singleton, so work posted by an earlier test could otherwise run in
        // this one's turn().
        rt::MainLoop::instance().reset();
        folder = testsupport::freshFolder("portal");
        portal = std::make_shared<LocalPortalServices>((folder / "portal").string());
    }
    void TearDown() override {
        rt::MainLoop::instance().reset();
        fs::remove_all(folder);
    }
    void turn() { rt::MainLoop::instance().runPosted(); }
    std::string readFile(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    fs::path folder;
    std::shared_ptr<LocalPortalServices> portal;
};

// Collects upload answers in the order they arrive. The handler captures this object by address,
// so it has to outlive every turn() that may still deliver an answer.
struct Answers {
    std::vector<std::pair<int, direvaruzi::UploadAnswer>> got;
    DirevAruziServices::AnswerHandler handler() {
        return [this](int id, const direvaruzi::UploadAnswer& a) { got.emplace_back(id, a); };
    }
};

}  // namespace

// Without a prompt answer the preloader would sit out its 15 s time-out.
TEST_F(LocalPortal, ConnectionOutcomeArrivesOnALaterTurn) {
    using O = LocalPortalServices::ConnectOutcome;
    const std::pair<O, const char*> cases[] = {
        {O::Ready, DirevAruziServices::SERVICES_READY},
        {O::ServiceError, DirevAruziServices::SERVICE_ERROR},
        {O::ConfigurationFailed, DirevAruziServices::CONFIGURATION_FAILED},
        {O::InitializationFailed, DirevAruziServices::INITIALIZATION_FAILED},
        {O::Silence, nullptr},
    };
    for (auto [outcome, expected] : cases) {
        // A new portal for each outcome starts with no listeners and no connected games, so the
        // checks below see this case alone.
        auto services = std::make_shared<LocalPortalServices>((folder / "p").string());
        services->settings().connect = outcome;
        std::vector<std::string> events;
        for (const char* type :
             {DirevAruziServices::SERVICES_READY, DirevAruziServices::SERVICE_ERROR,
              DirevAruziServices::CONFIGURATION_FAILED, DirevAruziServices::INITIALIZATION_FAILED})
            services->addEventListener(
                type, rt::Listener::fromFunction([&](rt::Event& e) {
                    events.push_back(e.type());
                    if (e.type() != DirevAruziServices::SERVICES_READY) {
                        // The three failure events must be ErrorEvents with a text; the reference
                        // cast throws if one is of another type.
                        EXPECT_FALSE(dynamic_cast<rt::ErrorEvent&>(e).text().empty());
                    }
                }));
        services->connect(nullptr, "tonvex_4_id");
        // Nothing may arrive during connect() itself; the event comes with the turn below.
        EXPECT_TRUE(events.empty());
        turn();
        // Silence has no expected event, so for it the list must stay empty even after the turn.
        EXPECT_EQ(events,
                  expected ? std::vector<std::string>{expected} : std::vector<std::string>{});
        // The game id is recorded whatever the outcome, even when the connection fails or never
        // answers.
        EXPECT_EQ(services->connectedGameIds(), std::vector<std::string>{"tonvex_4_id"});
    }
    // Throw is kept out of the table because it fails inside connect() and leaves no event to wait
    // for.
    portal->settings().connect = O::Throw;
    EXPECT_THROW(portal->connect(nullptr, "id"), std::runtime_error);
}

TEST_F(LocalPortal, GuestByDefaultAndALoggedInUserWhenScripted) {
    EXPECT_TRUE(portal->isGuest());
    EXPECT_EQ(portal->getUserName(), "");
    EXPECT_EQ(portal->getUserHash(), "");
    EXPECT_EQ(portal->getSiteID(), "0");
    portal->settings().guest = false;
    portal->settings().userName = "player1";
    portal->settings().userHash = "abc";
    EXPECT_FALSE(portal->isGuest());
    EXPECT_EQ(portal->getUserName(), "player1");
    // Switching one service off leaves the others available, as the album shows.
    portal->settings().avatar = false;
    EXPECT_FALSE(portal->isAvailable(DirevAruziServices::Service::Avatar));
    EXPECT_TRUE(portal->isAvailable(DirevAruziServices::Service::Album));
}

TEST_F(LocalPortal, AwardsAndScoresAreKeptInTheDataFolder) {
    portal->submitAward("award1");
    portal->submitScore(1200);
    portal->submitScore(15.5);
    portal->settings().score = false;
    portal->submitScore(99);  // service unavailable: not kept
    EXPECT_EQ(portal->submittedScores(), (std::vector<double>{1200, 15.5}));

    // A second portal on the same folder plays the next run. It must add to the stored list rather
    // than start a new one, so award1 stays ahead of award3.
    auto later = std::make_shared<LocalPortalServices>((folder / "portal").string());
    later->submitAward("award3");
    auto awards = nlohmann::json::parse(readFile(folder / "portal" / "awards.json"));
    ASSERT_EQ(awards.size(), 2u);
    EXPECT_EQ(awards[0]["name"], "award1");
    EXPECT_EQ(awards[1]["name"], "award3");
    auto scores = nlohmann::json::parse(readFile(folder / "portal" / "scores.json"));
    // The refused 99 is missing from the file as well as from the list in memory.
    ASSERT_EQ(scores.size(), 2u);
    EXPECT_EQ(scores[1]["score"], 15.5);
}

TEST_F(LocalPortal, AvatarUploadStoresAPngAndAnswersWithItsId) {
    auto render = std::make_shared<rt::BitmapData>(20, 10, true, 0xFF35DE28);
    Answers answers;
    int id = portal->saveBitmapData(render, answers.handler());
    // The id is returned at once but the answer waits for the turn, so a caller knows the id
    // before its handler runs.
    EXPECT_TRUE(answers.got.empty());
    turn();
    ASSERT_EQ(answers.got.size(), 1u);
    EXPECT_EQ(answers.got[0].first, id);
    const auto& answer = answers.got[0].second;
    ASSERT_TRUE(answer.success) << answer.errorMessage;
    auto doc = rt::XmlReader::parse(answer.xml, "answer");
    ASSERT_TRUE(doc);
    EXPECT_EQ(rt::XmlReader::nestedText(doc->document_element(), "result/id"), std::to_string(id));
    EXPECT_EQ(rt::XmlReader::nestedText(doc->document_element(), "result/type"), "avatar");
    // A successful avatar upload also becomes the active avatar.
    EXPECT_EQ(portal->getActiveAvatarID(nullptr), std::to_string(id));

    std::string error;
    auto stored = rt::PngDecoder().decode(
        readFile(folder / "portal" / ("avatar-" + std::to_string(id) + ".png")), error);
    ASSERT_TRUE(stored) << error;
    EXPECT_EQ(stored->width(), 20);
    // Decoding the stored file and finding the fill colour shows that the pixels, alpha included,
    // came through the PNG unchanged.
    EXPECT_EQ(stored->getPixel32(5, 5), 0xFF35DE28u);
}

TEST_F(LocalPortal, UploadFailuresSilenceAndBadArguments) {
    auto render = std::make_shared<rt::BitmapData>(4, 4);
    Answers answers;
    portal->settings().upload = LocalPortalServices::UploadOutcome::Failure;
    portal->saveBitmapData(render, answers.handler());
    // The outcome is fixed when the upload is called, not when the answer is delivered. If it were
    // read during turn(), this change would silence the first upload too, and no answer would
    // arrive instead of one.
    portal->settings().upload = LocalPortalServices::UploadOutcome::Silence;
    portal->saveBitmapData(render, answers.handler());
    turn();
    ASSERT_EQ(answers.got.size(), 1u);
    EXPECT_FALSE(answers.got[0].second.success);
    EXPECT_FALSE(answers.got[0].second.errorMessage.empty());
    // A missing bitmap is a caller's mistake, so it throws from the call itself and is not
    // reported through the handler. For addItem the second bitmap is required as well.
    EXPECT_THROW(portal->saveBitmapData(nullptr, answers.handler()), std::invalid_argument);
    EXPECT_THROW(portal->addItem(render, nullptr, answers.handler(), 100, "", ""),
                 std::invalid_argument);

    // A folder that cannot be made turns a scripted success into a failed answer.
    std::ofstream(folder / "blocked") << "a file";
    auto blocked = std::make_shared<LocalPortalServices>((folder / "blocked").string());
    Answers more;
    blocked->saveDrawable(std::make_shared<rt::Sprite>(), more.handler());
    turn();
    ASSERT_EQ(more.got.size(), 1u);
    EXPECT_FALSE(more.got[0].second.success);
}

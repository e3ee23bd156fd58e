#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "art/ArtSymbols.h"
#include "runtime/display/Stage.h"
#include "runtime/media/SoundLibrary.h"
#include "runtime/system/ClassRegistry.h"
#include "support/RegistryGuard.h"
#include "support/StartupFixture.h"
#include "tonvex/GameModel.h"
#include "tonvex/gameengine/Game.h"
#include "tonvex/gameengine/gamemode/AbstractGameMode.h"
#include "tonvex/ui/AbstractUI.h"
#include "tonvex/ui/UIManager.h"
#include "tonvex/utils/XmlManager.h"

namespace gameruntest {

using namespace tonvex;
using Sprite = std::shared_ptr<rt::Sprite>;
using Sound = std::shared_ptr<SoundManger>;
using RunPtr = std::shared_ptr<rt::Object>;

// Being inline, this is one vector for all files that include the header. Tests that play several
// runs clear it between them.
inline std::vector<int> codes;

class ResultStandIn : public AbstractUI {
public:
    using AbstractUI::AbstractUI;
};

// A whole run on the real screen manager, board and robots; result screens only note their code.
class GameRun : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        guard_ = std::make_unique<testsupport::RegistryGuard>();
        art::registerSymbols();
        XmlManager(false).setGameData();
        // 4410 zero samples at 44100 per second give each track a tenth of a second of silence.
        for (const char* track :
             {"gameMusic_1", "gameMusic_2", "uiMusic", "levelComplete", "levelFailed"})
            rt::SoundLibrary::registerPcm(track, std::vector<std::int16_t>(4410, 0), 1, 44100);
        codes.clear();
        for (const char* name : {UIManager::ONE_P_SCORE, UIManager::TWO_P_SCORE}) {
            rt::ClassRegistry::registerClass<Sprite, int, RunPtr, Sound>(
                name, [](const Sprite& c, int code, const RunPtr&, const Sound&) {
                    codes.push_back(code);
                    return std::static_pointer_cast<rt::Object>(AbstractUI::make<ResultStandIn>(c));
                });
        }
        mainMc = std::make_shared<rt::Sprite>();
        stage().addChild(mainMc);
        manager = UIManager::make(runtime().stagePtr(), mainMc);
        // These options are static and some tests change them, so each SetUp writes them again.
        GameModel::stages("Cavern");
        GameModel::difficulty("normal");
        GameModel::playerCount(1);
        GameModel::enemiesNum(3);
        GameModel::levels(2);
        GameModel::onePRobot(0);
        GameModel::towPRobot(1);
        GameModel::threePRobot(2);
        GameModel::fourPRobot(3);
    }
    void TearDown() override {
        // A test may already have dropped its run, hence the null check.
        if (game) game->dispose();
        game.reset();
        manager.reset();
        guard_.reset();
        StartupFixture::TearDown();
    }
    void start(const char* mode) {
        GameModel::gameMode(mode);
        game = Game::make(manager);
        manager->game = game;
    }
    // Until the board is complete, then the 10 ms start.
    void buildBoard() {
        // At most 200 steps of 20 ms, so a build that never completes fails after 4 simulated
        // seconds instead of hanging. The fatal assertion leaves this helper only, not the calling
        // test.
        for (int i = 0; i < 200 && !game->mapLoaded; ++i) runtime().advanceTime(20);
        ASSERT_TRUE(game->mapLoaded);
    }
    AbstractGameMode& mode() { return dynamic_cast<AbstractGameMode&>(*game->gameModeController); }

    Sprite mainMc;
    std::shared_ptr<UIManager> manager;
    std::shared_ptr<Game> game;
    std::unique_ptr<testsupport::RegistryGuard> guard_;
};

}  // namespace gameruntest

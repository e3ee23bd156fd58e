#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/Template/IDestroyable.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {
class SharedObject;
}

namespace framework {

// Awards (each at most once while the program runs, and never again once stored) and scores
// for the portal services, and the gate that tells the preloader the connection attempt ended.
class Award_HighScore : public rt::Object, public IDestroyable {
public:
    static constexpr const char* AWORD_HIGHSCORE_TOOL_INITIALIZED_COMPONENT =
        "DIREVARUZISERVICS_INITIALIZED_COMPONENT";
    static constexpr const char* AWORD_HIGHSCORE_TOOL_INITIALIZED_FAILED =
        "DIREVARUZISERVICS_INITIALIZED_FAILED";
    static constexpr const char* STORE_NAME = "direvaruziAward";

    static std::shared_ptr<Award_HighScore> instance();
    static bool exists() { return static_cast<bool>(slot()); }

    // The connection attempt has ended (true when no attempt was ever started).
    static bool initializedFinish();

    Award_HighScore();

    // Returns whether the award went to the services, so callers log only what went out.
    bool submitAchievement(const std::string& name, bool allowRepeat = false, bool runOnly = true);
    bool submitScore(double score);

    bool isComponentInitialized() const;
    bool isAwardsServiceAvailable() const;
    bool isScoreServiceAvailable() const;

    void addEventListener(const std::string& type, const rt::Listener& listener,
                          bool useCapture = false, int priority = 0);
    void removeEventListener(const std::string& type, const rt::Listener& listener,
                             bool useCapture = false);
    bool hasEventListener(const std::string& type) const;

    const std::vector<std::string>& sentAwards() const { return list_; }

    void destroy() override;

private:
    // The program-wide instance, torn down with the other services at exit.
    static std::shared_ptr<Award_HighScore>& slot();
    std::shared_ptr<rt::SharedObject> store_;
    std::vector<std::string> list_;
};

}  // namespace framework

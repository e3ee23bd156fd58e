#pragma once
#include <memory>
#include <string>

#include "framework/Template/IDestroyable.h"
#include "runtime/system/Object.h"

namespace rt {
class Sprite;
}

namespace framework {

// Base of the game's main class, which the start-up template makes by class name on its third
// frame with the main sprite. Made only through make<T>(): the base's start (game sprite, save
// naming, analytics) runs once the object is whole, then the concrete class's start().
class AbstractMainClass : public rt::Object, public IDestroyable {
protected:
    class Key {
        friend class AbstractMainClass;
        Key() = default;
    };

public:
    AbstractMainClass(const Key&, std::shared_ptr<rt::Sprite> mainMc);
    ~AbstractMainClass() override;

    template <class T>
    static std::shared_ptr<T> make(std::shared_ptr<rt::Sprite> mainMc) {
        auto main = std::make_shared<T>(Key{}, std::move(mainMc));
        main->construct();
        return main;
    }

    // The cut game name of the running root ("tonvex_4").
    std::string gameNameUnderline() const;
    void showVersion(const std::string& text);
    void hideVersion();
    void destroy() override;

    const std::shared_ptr<rt::Sprite>& gameMc() const { return __GameMc; }

protected:
    // Names the save objects, then starts the analytics, which open their store through the
    // naming.
    virtual void initGameSetting();
    // The concrete class's own start, after the base's.
    virtual void start() {}

    std::shared_ptr<rt::Sprite> __GameMc;  // NOLINT(bugprone-reserved-identifier)
    std::shared_ptr<rt::Sprite> mainMc_;

private:
    void construct();
};

}  // namespace framework

#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "framework/Template/IDestroyable.h"
#include "runtime/display/MovieClip.h"

namespace rt {
class Event;
class Sprite;
}  // namespace rt

namespace framework {

class AbstractLoadingClass;
class AbstractMainClass;
class TextLoader;

// The movie's document class: its build constants, a main sprite clipped to the stage, the
// runtime version check and a start in three frames: the text preloader and the framework
// settings, then the loading screen until the movie is loaded and the portal-services attempt
// has ended, then the main class. The loading screen and the main class are made by the names
// in the constants through rt::ClassRegistry, each with the main sprite.
//
// Made only through make<T>(): the checks and hooks run once the object is whole. Start-up
// failures that only a wrong build can cause throw std::invalid_argument with their message.
class AbstractRootClass : public rt::MovieClip, public IDestroyable {
protected:
    class Key {
        friend class AbstractRootClass;
        Key() = default;
    };

public:
    using Constant = std::variant<int, bool, std::string>;
    using Constants = std::map<std::string, Constant, std::less<>>;

    AbstractRootClass(const Key&, Constants constants);
    ~AbstractRootClass() override;

    template <class T, class... Args>
    static std::shared_ptr<T> make(Args&&... args) {
        auto root = std::make_shared<T>(Key{}, std::forward<Args>(args)...);
        root->construct();
        return root;
    }

    // The running root; null before one is made and after its destroy.
    static std::shared_ptr<AbstractRootClass> instance() { return instance_.lock(); }

    // The name split at every "-", "|", space or "_", each word lower-cased and followed by
    // `separator` (with `capitalise`, its first character upper-cased), the last character
    // dropped: "tonvex 4" gives "tonvex_4", or "Tonvex-4" with "-" and capitalise.
    static std::string cutGameName(const std::string& name, const std::string& separator = "_",
                                   bool capitalise = false);

    // The constants by name; a missing one or one of another type throws std::invalid_argument.
    const std::string& textConstant(const std::string& name) const;
    int intConstant(const std::string& name) const;
    bool boolConstant(const std::string& name) const;
    bool hasConstant(const std::string& name) const { return constants_.count(name) > 0; }

    void showVersion(const std::string& text);
    void hideVersion();
    void destroy() override;

    const std::shared_ptr<rt::Sprite>& mainMc() const { return mainMc_; }
    const std::shared_ptr<TextLoader>& textLoader() const { return textLoader_; }
    const std::shared_ptr<AbstractLoadingClass>& loadingScreen() const { return loadingUi_; }
    const std::shared_ptr<AbstractMainClass>& mainClass() const { return mainClass_; }
    const std::shared_ptr<rt::Sprite>& versionMc() const { return versionMc_; }

protected:
    virtual void script0() {}
    virtual void script1() {}
    virtual void script2() {}
    // The frame-1 settings (country choice, portal-services attempt).
    virtual void initSettingBeforeLoading();
    // The country choice with `pageName` (none: derived from the game name), then the
    // portal-services attempt with VELTO_ID when the root has one.
    void initFrameworkSettings(const std::optional<std::string>& pageName);
    virtual void initRootSetting();
    virtual void initLoadSetting();
    virtual void realLoaderLoadingFinish();
    virtual void loadingFinish();
    virtual void delTextLoader();
    virtual void delRealLoadingUI();
    virtual void delMainClass();

    // How much of the movie is here: frames, and bytes of the whole movie. The runtime's
    // loading information by default.
    virtual int framesLoadedNow() const;
    virtual double bytesLoaded() const;
    virtual double bytesTotal() const;

private:
    void construct();
    void onAddedToStage(rt::Event& event);
    void onEnterFrame(rt::Event& event);
    void onMovieComplete(rt::Event& event);
    void frame1();
    void frame2();
    void frame3();
    void checkConstants() const;
    // The class named by the text constant, made with the main sprite; throws the texts given
    // when no class has that name or it is not a T.
    template <class T>
    std::shared_ptr<T> makeByName(const char* constant, const char* notFound,
                                  const char* wrongKind);

    static inline std::weak_ptr<AbstractRootClass> instance_;

    Constants constants_;
    std::shared_ptr<rt::Sprite> mainMc_;
    std::shared_ptr<TextLoader> textLoader_;
    std::shared_ptr<AbstractLoadingClass> loadingUi_;
    std::shared_ptr<AbstractMainClass> mainClass_;
    std::shared_ptr<rt::Sprite> versionMc_;
    bool loadingComplete_ = false;
    int statusCounter_ = 0;
    bool loadArmed_ = false;
};

}  // namespace framework

#pragma once
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "art/flags/CountriesBoxArt.h"
#include "framework/localization/display/AbstractBindingDisplay.h"

namespace rt {
class Event;
class Sprite;
}  // namespace rt

namespace framework {

// The country chooser of a debug build: the current country's flag and name; rolled over, a
// two-column list of the portal group's flags; a click on one sets the country, saves it for the
// next start and sends "languageChanged".
class CountriesBox : public AbstractBindingDisplay {
public:
    // The chooser symbol the main class makes; it brings no art, so it makes its box art.
    static constexpr const char* SYMBOL = "Art_CountriesBox";
    static constexpr const char* BOX_ART = art::CountriesBoxArt::SYMBOL;

    explicit CountriesBox(std::shared_ptr<const rt::Timeline> timeline = nullptr);
    ~CountriesBox() override;

    // 1 opens the list upward, -1 downward, 0 decides by the place on the stage (at the next
    // set-up).
    void setMenuDirection(int direction) { requested_ = direction; }
    int direction() const { return direction_; }

    void initEvent(rt::Event* event = nullptr) override;
    void delEvent(rt::Event* event = nullptr) override;
    void destroy() override;

    // The art's parts, null when missing.
    rt::MovieClip* countryName() const;
    rt::MovieClip* flag() const;
    rt::Sprite* popList() const;
    rt::MovieClip* selectbox() const;
    rt::MovieClip* boxArt() const;

    // Registers the symbol "Art_CountriesBox".
    static void registerSymbol();

private:
    void layoutList();
    void choose(const std::string& code);
    void listen(bool on);
    void onRollOver(rt::Event& event);
    void onRollOut(rt::Event& event);
    void onClickBox(rt::Event& event);
    void onItemOver(rt::Event& event);
    void onItemOut(rt::Event& event);
    template <class T>
    T* part(const std::string& name) const;

    std::shared_ptr<rt::MovieClip> madeArt_;
    bool selfIsArt_ = false;
    int direction_ = 1;
    int requested_ = 0;
    std::vector<std::string> codes_;
    std::set<std::string> placed_;
};

}  // namespace framework

#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/system/Object.h"

namespace rt {
class Event;
class Shape;
class Sprite;
class TextField;
}  // namespace rt

namespace quillet {

// One tab of the debug console: a title in the tab row and a body with the tab's lines.
class TC_Tab : public rt::Object {
public:
    static constexpr double TITLE_HEIGHT = 20;
    static constexpr double MAX_TITLE_WIDTH = 80;

    // The tab colour by index: six colours repeated ten times; past the table, black.
    static std::uint32_t colorOf(int index);

    TC_Tab(std::shared_ptr<rt::Sprite> panel, std::string name, int index, int count);
    // Builds the title and the body into the panel (needs the tab to be shared).
    void build();

    const std::string& name() const { return name_; }
    void name(std::string n) { name_ = std::move(n); }
    // Appends `text`, following the end only when the view was already there.
    void show(const std::string& text);
    void updateTabTitle(int index, int count);
    void visible(bool shown);
    void destroy();

    double titleX() const;
    double titleWidth() const;
    const std::shared_ptr<rt::TextField>& textArea() const { return text_; }
    const std::shared_ptr<rt::Sprite>& title() const { return title_; }
    const std::shared_ptr<rt::Sprite>& body() const { return body_; }

private:
    void drawTitle();
    void onTitleClick(rt::Event& event);
    void onWheel(rt::Event& event);

    std::shared_ptr<rt::Sprite> panel_;
    std::string name_;
    int index_;
    int count_;
    std::shared_ptr<rt::Sprite> title_;
    std::shared_ptr<rt::Shape> titleFill_;
    std::shared_ptr<rt::TextField> titleText_;
    std::shared_ptr<rt::Sprite> body_;
    std::shared_ptr<rt::TextField> text_;
};

}  // namespace quillet

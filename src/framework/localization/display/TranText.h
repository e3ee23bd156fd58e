#pragma once
#include <memory>

#include "art/text/TranTextArt.h"
#include "framework/localization/display/AbstractBindingDisplay.h"

namespace framework {

// A text clip with one frame per language number: on the stage it shows the frame of the
// current country's language and, while `change` is on, follows "languageChanged".
class TranText : public AbstractBindingDisplay {
public:
    // The name the art makes its text clips by.
    static constexpr const char* CLASS_NAME = art::TranTextArt::CLASS_NAME;

    explicit TranText(std::shared_ptr<const rt::Timeline> timeline = nullptr);
    ~TranText() override;

    void change(bool follow) { change_ = follow; }
    bool follows() const { return change_; }

    void initEvent(rt::Event* event = nullptr) override;
    void delEvent(rt::Event* event = nullptr) override;
    void destroy() override;

    static void registerClass();

private:
    void onLanguageChanged(rt::Event& event);
    bool change_ = true;
};

}  // namespace framework

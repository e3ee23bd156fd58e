#pragma once
#include <memory>

#include "framework/localization/display/AbstractBindingDisplay.h"

namespace framework {

// The three-frame company-link button; hidden on the "dorrin" portal type (still wired there).
class Copyright : public AbstractBindingDisplay {
public:
    explicit Copyright(std::shared_ptr<const rt::Timeline> timeline = nullptr);

    void initEvent(rt::Event* event = nullptr) override;
    void delEvent(rt::Event* event = nullptr) override;

protected:
    void onClick() override;
};

}  // namespace framework

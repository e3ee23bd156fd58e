/*
 * Shows loading progress in a text field that it adds to the given parent. Each update() asks the
 * progress callback for the byte counts, rewrites the text and centres it again; destroy() takes
 * the field away, after which update() does nothing.
 */
#include "framework/Template/TextLoader.h"

#include <cmath>

#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace framework {

TextLoader::TextLoader(const std::shared_ptr<rt::Sprite>& parent, double width, double height,
                       Progress progress)
    : field_(std::make_shared<rt::TextField>()),
      width_(width),
      height_(height),
      progress_(std::move(progress)) {
    field_->setDefaultTextFormat(rt::TextFormat("_sans", 16, 0x000000, true));
    field_->setAutoSize(rt::TextFieldAutoSize::Left);
    field_->setSelectable(false);
    field_->setHeight(30);
    if (parent) parent->addChild(field_);
}

TextLoader::~TextLoader() = default;

int TextLoader::percent(double loaded, double total) {
    // The negated test also turns away a NaN total, which a plain total <= 0 would let through.
    if (!(total > 0) || !std::isfinite(loaded)) return 0;
    // Rounded down, so 999 of 1000 bytes shows 99 and 100 appears only when everything is loaded.
    double share = std::floor(100 * loaded / total);
    if (!(share > 0)) return 0;
    return share >= 100 ? 100 : static_cast<int>(share);
}

void TextLoader::update() {
    if (!field_) return;
    auto [loaded, total] = progress_ ? progress_() : std::pair<double, double>{0, 0};
    field_->setText("Loading... " + std::to_string(percent(loaded, total)) + "%");
    // Placed after setText because the field sizes itself to its text, so the width changes with
    // the digits.
    field_->setX((width_ - field_->width()) / 2);
    field_->setY((height_ - field_->height()) / 2);
}

void TextLoader::destroy() {
    if (!field_) return;
    if (auto* parent = field_->parent()) parent->removeChild(field_.get());
    field_.reset();
    progress_ = nullptr;
}

}  // namespace framework

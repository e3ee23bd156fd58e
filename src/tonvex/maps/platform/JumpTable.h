#pragma once
#include <memory>
#include <string>

#include "tonvex/maps/platform/AbstractPlatForm.h"

namespace tonvex {

class PixelClip;

// A jump table: a kicked bomb (or a rolling bowling ball) crossing it flies on in the table's
// direction, unless the table lies in its owner's cell.
class JumpTable : public AbstractPlatForm {
public:
    JumpTable(const std::shared_ptr<Game>& run, std::string direction);
    static std::shared_ptr<JumpTable> create(const std::shared_ptr<Game>& run, int x, int y,
                                             const std::string& direction);

    const std::string& direction() const { return direction_; }
    void direction(const std::string& d) { direction_ = d; }
    // "_Left" 36, "_Up" 37, "_Right" 38, "_Down" 39.
    int artNum() const;
    int rotation() const;

    void dispose() override;

protected:
    void setMc() override;

private:
    std::string direction_;
    std::shared_ptr<PixelClip> pixelClip_;
};

}  // namespace tonvex

#pragma once
#include <memory>
#include <vector>

#include "framework/Template/IDestroyable.h"
#include "runtime/system/Object.h"

namespace rt {
class MovieClip;
class Sprite;
}  // namespace rt

namespace tonvex {

class SoundManger;

// The unlock animations of one player on the tip screen: the six "unlockAnima" clips of
// "Art_unlockAnimas", stopped and hidden, those of the newly unlocked clothes shown;
// startPlay plays all six and the "unlockclothes" sound. Takes no pointer input.
class UnlockAnimaPanel : public rt::Object, public framework::IDestroyable {
public:
    UnlockAnimaPanel(const std::shared_ptr<rt::Sprite>& parent, std::vector<int> clothes,
                     std::shared_ptr<SoundManger> soundManager);
    ~UnlockAnimaPanel() override;

    double x() const;
    void x(double v);
    double y() const;
    void y(double v);
    void startPlay();
    void destroy() override;

    const std::shared_ptr<rt::Sprite>& art() const { return art_; }
    // Clip "unlockAnima" + cloth (1 to 6); null when missing.
    std::shared_ptr<rt::MovieClip> anima(int cloth) const;

private:
    std::shared_ptr<rt::Sprite> art_;
    std::vector<int> clothes_;
    std::shared_ptr<SoundManger> soundManager_;
};

}  // namespace tonvex

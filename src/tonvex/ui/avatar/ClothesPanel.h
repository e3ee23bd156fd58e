#pragma once
#include <array>
#include <memory>

#include "framework/Template/IDestroyable.h"
#include "runtime/system/Object.h"
#include "tonvex/data/Cookie.h"

namespace rt {
class Event;
class MovieClip;
class Sprite;
}  // namespace rt

namespace tonvex {

class SoundManger;

// The six clothes of one robot as icons, free or locked by the clothes-unlock save, dressing
// the robot clip it is bound to ("robotMc": frame robot + 1 shows "robot<n>", whose "bodyMc"
// shows cloth c on frame c + 1). Icon frames: 1 free, 2 free hover, 3 chosen, 4 chosen hover,
// 5 locked, 6 locked hover.
//
// The panel art is built by a one-time frame action on the robot clip, as soon as the clip
// shows the robot's frame (at once when it already does). The action holds the panel weakly
// and destroy() takes it off, so a panel released first leaves nothing behind.
class ClothesPanel : public rt::Object, public framework::IDestroyable {
    struct Key {};

public:
    static std::shared_ptr<ClothesPanel> make(std::shared_ptr<rt::Sprite> parent, int robot,
                                              std::shared_ptr<rt::MovieClip> robotClip,
                                              std::shared_ptr<SoundManger> soundManager);
    ClothesPanel(Key, std::shared_ptr<rt::Sprite> parent, int robot,
                 std::shared_ptr<rt::MovieClip> robotClip,
                 std::shared_ptr<SoundManger> soundManager);
    ~ClothesPanel() override;

    static constexpr int CLOTHES = data::Cookie::CLOTHES;

    // The "bodyMc" that wears the clothes of "robot<robot>" in a robot clip; null when the clip
    // does not show that robot.
    static std::shared_ptr<rt::MovieClip> bodyOf(const rt::MovieClip& robotClip, int robot);

    enum Frame { FREE = 1, FREE_OVER, CHOSEN, CHOSEN_OVER, LOCKED, LOCKED_OVER };

    // Dresses the robot in `cloth` (0 the base look) and marks its icon chosen; the caller
    // passes a cloth chosen on a free icon.
    void changeCloth(int cloth);
    int clothId() const { return cloth_; }
    int robotId() const { return robot_; }
    double x() const;
    void x(double v);
    double y() const;
    void y(double v);
    // The panel art and an icon (1..6); null before the build or after destroy.
    const std::shared_ptr<rt::Sprite>& art() const { return art_; }
    std::shared_ptr<rt::MovieClip> icon(int cloth) const;

    // Takes the icons' listeners and the art away; the robot keeps the cloth it shows.
    void destroy() override;

private:
    void arm();
    void onRobotFrame();
    void build();
    void onIconOver(rt::Event& event);
    void onIconOut(rt::Event& event);
    void onIconClick(rt::Event& event);
    void listen(bool on);
    void showCloth();
    int clothOf(const rt::MovieClip& icon) const;

    std::shared_ptr<rt::Sprite> parent_;
    int robot_;
    std::shared_ptr<rt::MovieClip> robotClip_, robotChild_, body_;
    std::shared_ptr<SoundManger> soundManager_;
    std::shared_ptr<rt::Sprite> art_;
    std::array<std::shared_ptr<rt::MovieClip>, CLOTHES> icons_;
    std::shared_ptr<rt::MovieClip> selected_;
    int cloth_ = 0;
    double x_ = 0, y_ = 0;
    bool armed_ = false;
    bool released_ = false;
};

}  // namespace tonvex

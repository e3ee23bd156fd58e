#pragma once
#include <cstdint>
#include <memory>

#include "framework/Template/IDestroyable.h"
#include "tonvex/ui/avatar/AvatarPanel.h"

namespace rt {
class BitmapData;
}

namespace framework {
class MurelloSender;
}

namespace tonvex {

class SoundManger;
class UploadingScrren;
class UploadSucceddScreen;
class UploadFailedScreen;

// The set-avatar screen over the hidden character screen: the robot being edited, dressed in
// its cloth, rendered into a 150 x 150 picture and a 50 x 50 preview, with save and back. Save
// uploads the render through a new MurelloSender per try; the uploading, succeeded and failed
// overlays report it. The screen sends CLOSE_SET_AVATAR_SCREEN on its parent to be closed; its
// owner then destroys it.
//
// destroy() drops the running sender with its listeners and time-out, every overlay, the
// pending dressing action and the art, so no late answer or frame reaches a closed screen.
class SetAvatar : public AvatarPanel, public framework::IDestroyable {
    struct Key {};

public:
    // The class name the character screen makes it by: (parent, robot, cloth, sound manager).
    static constexpr const char* CLASS_NAME = "korvan.tonvex4.ui.avatar.SetAvatar";
    static void registerClass();

    static constexpr int RENDER_SIZE = 150;
    static constexpr int PREVIEW_SIZE = 50;
    static constexpr std::uint32_t RENDER_BACKGROUND = 0xE7FFF8;

    // Robot 0 to 5, cloth 0 to 6 (out-of-range values are clamped).
    static std::shared_ptr<SetAvatar> make(std::shared_ptr<rt::Sprite> parent, int robot, int cloth,
                                           std::shared_ptr<SoundManger> soundManager);
    SetAvatar(Key, std::shared_ptr<rt::Sprite> parent, int robot, int cloth,
              std::shared_ptr<SoundManger> soundManager);
    ~SetAvatar() override;

    int robot() const { return robot_; }
    int cloth() const { return cloth_; }
    // Null until the dressed robot has been rendered (at the latest on the next frame).
    const std::shared_ptr<rt::BitmapData>& render() const { return render_; }
    const std::shared_ptr<rt::BitmapData>& preview() const { return preview_; }
    const std::shared_ptr<framework::MurelloSender>& sender() const { return sender_; }
    const std::shared_ptr<UploadingScrren>& uploading() const { return uploading_; }
    const std::shared_ptr<UploadSucceddScreen>& succeeded() const { return succeeded_; }
    const std::shared_ptr<UploadFailedScreen>& failed() const { return failed_; }
    const std::shared_ptr<rt::MovieClip>& robotMc() const { return robotMc_; }

    void destroy() override;

private:
    void open();
    void onBack(rt::Event& event);
    void onSave(rt::Event& event);
    void onSent(rt::Event& event);
    void onSendError(rt::Event& event);
    void onCloseSucceeded(rt::Event& event);
    void onCloseFailed(rt::Event& event);
    void onTryAgain(rt::Event& event);
    void onRobotShown();

    // Dresses the robot and renders the two pictures.
    void dressAndRender();
    void cutBmd();
    void showUploading();
    void startUpload();
    void showFailed();
    void closeFailed();
    void closeSucceeded();
    void closeUploading();
    void dropSender();
    void closeScreen();
    static bool canUpload();

    int robot_;
    int cloth_;
    std::shared_ptr<SoundManger> soundManager_;
    std::shared_ptr<rt::Sprite> robotPanel_;
    std::shared_ptr<rt::MovieClip> robotMc_;
    bool dressPending_ = false;
    std::shared_ptr<rt::BitmapData> render_;
    std::shared_ptr<rt::BitmapData> preview_;
    std::shared_ptr<framework::MurelloSender> sender_;
    std::shared_ptr<UploadingScrren> uploading_;
    std::shared_ptr<UploadSucceddScreen> succeeded_;
    std::shared_ptr<UploadFailedScreen> failed_;
};

}  // namespace tonvex

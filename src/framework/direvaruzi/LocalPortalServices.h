#pragma once
#include <string>
#include <vector>

#include "framework/direvaruzi/DirevAruziServices.h"
#include "runtime/net/FileSaveStore.h"

namespace direvaruzi {

// The portal services on this machine: a guest user by default, awards and scores kept as
// JSON files and uploaded pictures as PNG files in a folder of the user's data folder. Every
// answer comes on a later turn of the main loop. The settings script other behaviours for
// tests: a logged-in user, services missing, a failed or silent connection or upload.
class LocalPortalServices : public DirevAruziServices {
public:
    enum class ConnectOutcome {
        Ready,
        ServiceError,
        ConfigurationFailed,
        InitializationFailed,
        Silence,
        Throw
    };
    enum class UploadOutcome { Success, Failure, Silence };
    struct Settings {
        ConnectOutcome connect = ConnectOutcome::Ready;
        UploadOutcome upload = UploadOutcome::Success;
        bool guest = true;
        std::string userName;
        std::string userHash;
        bool awards = true, score = true, album = true, avatar = true;
    };

    // Files go to `folder`; by default "portal" in the user's data folder.
    explicit LocalPortalServices(std::string folder = "");

    Settings& settings() { return settings_; }

    void connect(rt::Stage* stage, const std::string& gameId) override;
    std::string getSiteID() const override { return "0"; }
    std::string getItemID() const override { return "0"; }
    bool isGuest() const override { return settings_.guest; }
    std::string getUserName() const override { return settings_.guest ? "" : settings_.userName; }
    std::string getUserHash() const override { return settings_.guest ? "" : settings_.userHash; }
    bool isAvailable(Service service) const override;
    void submitAward(const std::string& name) override;
    void submitScore(double score) override;
    int saveBitmapData(const std::shared_ptr<rt::BitmapData>& render,
                       AnswerHandler handler) override;
    int saveDrawable(const std::shared_ptr<rt::DisplayObject>& drawable,
                     AnswerHandler handler) override;
    int addItem(const std::shared_ptr<rt::BitmapData>& render,
                const std::shared_ptr<rt::BitmapData>& preview, AnswerHandler handler,
                int encodingQuality, const std::string& title,
                const std::string& description) override;
    std::string getActiveAvatarID(AnswerHandler handler) override;

    // What was asked, for tests.
    const std::vector<std::string>& connectedGameIds() const { return connects_; }
    const std::vector<std::string>& submittedAwards() const { return awards_; }
    const std::vector<double>& submittedScores() const { return scores_; }
    const std::string& folder() const { return store_.folder(); }

private:
    // Stores the pictures under `stem`-<request> and answers the handler as the settings say.
    int upload(const std::vector<std::pair<std::string, std::shared_ptr<rt::BitmapData>>>& files,
               const std::string& type, AnswerHandler handler);
    void answerLater(int request, UploadAnswer answer, AnswerHandler handler);
    void appendRecord(const std::string& file, const std::string& field, double value,
                      const std::string& name = "");

    Settings settings_;
    rt::FileSaveStore store_;
    std::vector<std::string> connects_;
    std::vector<std::string> awards_;
    std::vector<double> scores_;
    std::string activeAvatar_;
    int nextRequest_ = 1;
};

}  // namespace direvaruzi

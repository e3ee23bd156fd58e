/*
 * Plays the portal on the local machine, with the settings deciding how each request ends.
 * Connection events and upload answers are posted to the main loop, so they reach the caller after
 * the request has returned. Awards and scores go through appendRecord() into JSON lists, while the
 * three picture methods check or draw their input and share upload(), which numbers the request,
 * stores the PNG files and passes the result to answerLater().
 */
#include "framework/direvaruzi/LocalPortalServices.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/events/ErrorEvent.h"
#include "runtime/system/DataFolder.h"
#include "runtime/system/Log.h"
#include "runtime/system/MainLoop.h"

namespace direvaruzi {

namespace {
constexpr std::size_t kMaxRecords = 1000;

// A given folder is used as it is. The result is empty when none is given and there is no data
// folder.
std::string portalFolder(std::string folder) {
    if (!folder.empty()) return folder;
    std::string base = rt::DataFolder::path();
    return base.empty() ? "" : base + "/portal";
}
}  // namespace

LocalPortalServices::LocalPortalServices(std::string folder)
    : store_(portalFolder(std::move(folder))) {}

void LocalPortalServices::connect(rt::Stage*, const std::string& gameId) {
    // Noted before the outcome is chosen, so silent and throwing connections are counted too.
    connects_.push_back(gameId);
    // Stays null for Ready, which the posted call below takes as success.
    const char* failure = nullptr;
    switch (settings_.connect) {
        case ConnectOutcome::Ready:
            break;
        case ConnectOutcome::ServiceError:
            failure = SERVICE_ERROR;
            break;
        case ConnectOutcome::ConfigurationFailed:
            failure = CONFIGURATION_FAILED;
            break;
        case ConnectOutcome::InitializationFailed:
            failure = INITIALIZATION_FAILED;
            break;
        case ConnectOutcome::Silence:
            // Nothing is posted, so the caller sees neither success nor failure.
            return;
        case ConnectOutcome::Throw:
            throw std::runtime_error("local portal: connection refused");
    }
    // The posted call holds a plain this, which may be gone when the loop runs it. It therefore
    // tests the token before touching any member.
    std::weak_ptr<void> alive = aliveToken();
    rt::MainLoop::instance().post([this, alive, failure] {
        if (alive.expired()) return;
        if (!failure) {
            dispatchEvent(SERVICES_READY);
            return;
        }
        dispatchEvent(std::make_shared<rt::ErrorEvent>(failure, false, false,
                                                       "local portal: connection failed"));
    });
}

bool LocalPortalServices::isAvailable(Service service) const {
    switch (service) {
        case Service::Awards:
            return settings_.awards;
        case Service::Score:
            return settings_.score;
        case Service::Album:
            return settings_.album;
        case Service::Avatar:
            return settings_.avatar;
    }
    // Reached only by a value outside the enum.
    return false;
}

// Reads the whole list, adds one entry and writes the whole list back, so the cost of a call grows
// with the list up to its limit.
void LocalPortalServices::appendRecord(const std::string& file, const std::string& field,
                                       double value, const std::string& name) {
    std::optional<std::string> text = store_.read(file);
    // With exceptions turned off, broken JSON gives a discarded value, which is not an array and
    // so ends in the branch below. A missing or empty file starts an empty list without a log
    // line.
    nlohmann::json list = text && !text->empty() ? nlohmann::json::parse(*text, nullptr, false)
                                                 : nlohmann::json::array();
    if (!list.is_array()) {
        rt::Log::write("local portal: " + file + " is corrupt; starting a new one");
        list = nlohmann::json::array();
    }
    nlohmann::json entry{{field, value}, {"time", rt::MainLoop::instance().clock().wallMs()}};
    // Scores pass no name, so their entries have only the score and the time.
    if (!name.empty()) entry["name"] = name;
    list.push_back(std::move(entry));
    // A list of 1000 grows to 1001 here and loses its first entry, the oldest.
    if (list.size() > kMaxRecords) list.erase(list.begin());
    if (store_.write(file, list.dump(1), nullptr) != rt::SaveStore::WriteResult::Written)
        rt::Log::write("local portal: " + file + " not written");
}

// A switched-off service ignores the award completely: neither the list in memory nor the file
// changes.
void LocalPortalServices::submitAward(const std::string& name) {
    if (!settings_.awards) return;
    awards_.push_back(name);
    // Each award is its own entry with count 1; repeated names are not added up.
    appendRecord("awards.json", "count", 1, name);
}

void LocalPortalServices::submitScore(double score) {
    if (!settings_.score) return;
    scores_.push_back(score);
    appendRecord("scores.json", "score", score);
}

void LocalPortalServices::answerLater(int request, UploadAnswer answer, AnswerHandler handler) {
    // An empty handler must stop here, since calling an empty std::function throws.
    if (settings_.upload == UploadOutcome::Silence || !handler) return;
    std::weak_ptr<void> alive = aliveToken();
    // The answer and the handler move into the posted call, which needs nothing from this object
    // but the token. Once the token has expired the handler is not called.
    rt::MainLoop::instance().post(
        [alive, request, answer = std::move(answer), handler = std::move(handler)] {
            if (!alive.expired()) handler(request, answer);
        });
}

int LocalPortalServices::upload(
    const std::vector<std::pair<std::string, std::shared_ptr<rt::BitmapData>>>& files,
    const std::string& type, AnswerHandler handler) {
    // Taken before the outcome is known, so refused and silent uploads use up a number as well.
    int request = nextRequest_++;
    UploadAnswer answer;
    if (settings_.upload == UploadOutcome::Failure) {
        // A refused upload writes no files. Silence matches neither branch, so it stores nothing
        // either, and answerLater() then drops the answer.
        answer.errorMessage = "local portal: upload refused";
    } else if (settings_.upload == UploadOutcome::Success) {
        answer.success = true;
        std::string id = std::to_string(request);
        // The request number keeps the names apart: request 3 of an album writes
        // album-render-3.png and album-preview-3.png. The first failed write ends the loop and
        // leaves the xml empty.
        for (const auto& [stem, picture] : files) {
            auto png = picture->encodePNG();
            std::string file = stem + "-" + id + ".png";
            if (store_.write(file, std::string(png.begin(), png.end()), nullptr) !=
                rt::SaveStore::WriteResult::Written) {
                answer.success = false;
                answer.errorMessage = "local portal: " + file + " could not be stored";
                break;
            }
        }
        if (answer.success) {
            answer.xml = "<response><result><id>" + id + "</id><type>" + type +
                         "</type></result></response>";
            // Only a stored avatar becomes the active one; album items and failed uploads leave it
            // as it was.
            if (type == "avatar") activeAvatar_ = id;
        }
    }
    answerLater(request, std::move(answer), std::move(handler));
    return request;
}

int LocalPortalServices::saveBitmapData(const std::shared_ptr<rt::BitmapData>& render,
                                        AnswerHandler handler) {
    // Checked before upload(), so a rejected picture throws at once, uses no request number and
    // never reaches the handler.
    if (!render || render->disposed()) throw std::invalid_argument("no picture to upload");
    return upload({{"avatar", render}}, "avatar", std::move(handler));
}

int LocalPortalServices::saveDrawable(const std::shared_ptr<rt::DisplayObject>& drawable,
                                      AnswerHandler handler) {
    if (!drawable) throw std::invalid_argument("nothing to upload");
    // Measured in the drawable's own coordinates, so its position in its parent plays no part.
    rt::Rectangle bounds = drawable->getBounds(drawable.get());
    // Rounded up so that a partly covered last pixel is kept: a width of 10.2 gives 11. An empty
    // drawable still gets a 1 by 1 picture, and each side stops at 8191.
    int w = std::clamp(static_cast<int>(std::ceil(bounds.width)), 1, 8191);
    int h = std::clamp(static_cast<int>(std::ceil(bounds.height)), 1, 8191);
    auto picture = std::make_shared<rt::BitmapData>(w, h, true, 0);
    // Moves the top left corner of the bounds to 0,0. With bounds.x at -20 the content shifts
    // right by 20; without this the part left of the origin would be cut off.
    picture->draw(*drawable, rt::Matrix::translation(-bounds.x, -bounds.y));
    return upload({{"avatar", picture}}, "avatar", std::move(handler));
}

int LocalPortalServices::addItem(const std::shared_ptr<rt::BitmapData>& render,
                                 const std::shared_ptr<rt::BitmapData>& preview,
                                 AnswerHandler handler, int, const std::string&,
                                 const std::string&) {
    if (!render || !preview || render->disposed() || preview->disposed())
        throw std::invalid_argument("album items need a render and a preview picture");
    // Both pictures belong to one request, so the handler gets a single answer for the pair.
    return upload({{"album-render", render}, {"album-preview", preview}}, "album",
                  std::move(handler));
}

// Returns the id at once and leaves the handler uncalled. The id is the request number of the last
// stored avatar, or empty before the first one.
std::string LocalPortalServices::getActiveAvatarID(AnswerHandler) {
    return activeAvatar_;
}

}  // namespace direvaruzi

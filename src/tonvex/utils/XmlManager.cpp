/*
 * Loads the game data into one program-wide document and answers lookups from it. setGameData()
 * takes the embedded copy at once or posts a file load to the main loop, and both ways end in
 * complete(), which stores the document and then dispatches the event. number(), integer() and
 * propList() find their elements through element(), so before the first completion they give 0 or
 * an empty list. A later load replaces the document for every manager.
 */
#include "tonvex/utils/XmlManager.h"

#include <unistd.h>

#include <array>
#include <climits>
#include <cmath>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <stdexcept>

#include "framework/EmbeddedData.h"
#include "runtime/system/Log.h"
#include "runtime/system/MainLoop.h"
#include "runtime/system/ServiceSlot.h"
#include "runtime/utils/TextNumber.h"
#include "runtime/utils/XmlReader.h"
#include "tonvex/gameengine/gamemode/GameModeConst.h"
#include "tonvex/ui/UIEventConst.h"

namespace tonvex {

namespace {

// Held outside the managers because the static readers have no instance to ask; the reference lets
// complete() replace it.
std::shared_ptr<const pugi::xml_document>& current() {
    static constinit rt::ServiceSlot<std::shared_ptr<const pugi::xml_document>> slot;
    return slot.get();
}

// Logs a damaged value the first time it is asked for.
void reportOnce(const std::string& key, const std::string& what) {
    static constinit std::mutex m;
    static constinit rt::ServiceSlot<std::set<std::string>> reported;
    std::lock_guard lock(m);
    if (reported.get().insert(key).second)
        rt::Log::write("game data: " + key + " " + what + "; read as 0");
}

std::string programDirectory() {
    std::array<char, PATH_MAX> buf{};
    // readlink() writes no terminating zero, so the string is built from the returned length.
    ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size() - 1);
    if (n <= 0) return ".";
    std::string path(buf.data(), static_cast<std::size_t>(n));
    auto slash = path.rfind('/');
    // "/opt/game/play" gives "/opt/game". A program directly under the root gives an empty text,
    // which still works because loadExternalFile() adds the slash.
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

// propList() appends in this order. "Vehicle" is a placeholder that it swaps for the ride of the
// stage.
constexpr std::array<const char*, 15> kPropOrder = {
    "NumProp",       "PowProp",           "SpeedProp",    "LifeProp",   "ShieldProp",
    "BombShoesProp", "InvincibilityProp", "LaserGunProp", "FlamerProp", "HammerProp",
    "GrenadeProp",   "LauncherProp",      "NinjialProp",  "BoxingProp", "Vehicle"};

}  // namespace

XmlManager::XmlManager(bool loadExternal, std::string directory)
    : loadExternal_(loadExternal),
      directory_(directory.empty() ? programDirectory() : std::move(directory)) {}

std::shared_ptr<const pugi::xml_document> XmlManager::xml() {
    return current();
}

// Throws when the carried copy is absent or malformed, as there is nothing further to fall back
// on.
std::shared_ptr<const pugi::xml_document> XmlManager::parseEmbedded() {
    auto bytes = embeddedFile(FILE_NAME);
    if (!bytes) throw std::runtime_error(std::string("the program carries no ") + FILE_NAME);
    auto doc = rt::XmlReader::parse(*bytes, FILE_NAME);
    if (!doc) throw std::runtime_error(std::string("the carried ") + FILE_NAME + " is malformed");
    return doc;
}

void XmlManager::setGameData() {
    if (!loadExternal_) {
        complete(parseEmbedded());
        return;
    }
    // The manager may be gone before the posted task runs; the task then does nothing and no event
    // is dispatched.
    std::weak_ptr<rt::Object> weak = weak_from_this();
    rt::MainLoop::instance().post([weak] {
        if (auto self = weak.lock()) static_cast<XmlManager*>(self.get())->loadExternalFile();
    });
}

void XmlManager::loadExternalFile() {
    const std::string path = directory_ + "/" + FILE_NAME;
    std::shared_ptr<const pugi::xml_document> doc;
    std::ifstream in(path, std::ios::binary);
    if (in) {
        std::ostringstream text;
        text << in.rdbuf();
        doc = rt::XmlReader::parse(text.str(), path);
    }
    // Reached with a null document both when the file cannot be opened and when its text does not
    // parse.
    if (!doc) {
        rt::Log::write("game data: cannot load " + path + "; using the carried copy");
        doc = parseEmbedded();
    }
    complete(std::move(doc));
}

void XmlManager::complete(std::shared_ptr<const pugi::xml_document> doc) {
    // Stored before the dispatch so that listeners already read the new values.
    current() = std::move(doc);
    dispatchEvent(UIEventConst::XMLLOADING_COMPLETE);
}

// The returned node is a bare handle into the stored document and must not be used after that
// document is released.
pugi::xml_node XmlManager::element(std::string_view path, const std::string& key) {
    auto doc = current();
    if (!doc) {
        reportOnce(key, "asked for before the game data was read");
        return {};
    }
    pugi::xml_node node = doc->document_element();
    std::string_view rest = path;
    // "KillMode/aiAnswerTime" steps to KillMode, then to aiAnswerTime. A missing child makes the
    // node empty and ends the walk early.
    while (!rest.empty() && node) {
        auto slash = rest.find('/');
        node = rt::XmlReader::child(node, rest.substr(0, slash));
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
    }
    if (!node) reportOnce(key, "has no element");
    return node;
}

double XmlManager::number(std::string_view path, std::string_view attribute) {
    const std::string key = std::string(path) + "@" + std::string(attribute);
    pugi::xml_node node = element(path, key);
    if (!node) return 0;
    rt::XmlReader::Status status = rt::XmlReader::Status::Ok;
    double value = rt::XmlReader::attrNumber(node, attribute, &status);
    if (status == rt::XmlReader::Status::Missing) reportOnce(key, "is missing");
    if (status == rt::XmlReader::Status::Invalid) reportOnce(key, "is not a number");
    return value;
}

int XmlManager::integer(std::string_view path, std::string_view attribute) {
    return rt::TextNumber::truncateToInt(number(path, attribute));
}

std::string XmlManager::vehicleOf(std::string_view stage) {
    using G = GameModeConst;
    if (stage == G::EGYPT_STAGE) return "MotoCycle";
    if (stage == G::MYSTERIOUS_STAGE || stage == G::CAVERN_STAGE) return "DragonProp";
    if (stage == G::BASKETBALL_STAGE || stage == G::WEDDING_STAGE) return "HorseProp";
    if (stage == G::RESTAURANT_STAGE) return "CarProp";
    return {};
}

std::vector<std::string> XmlManager::propList(std::string_view modeElement,
                                              std::string_view stage) {
    std::vector<std::string> list;
    const std::string prop = std::string(modeElement) + "/prop";
    // Checked first so that a missing prop element costs one log line instead of one for each
    // kind.
    if (!element(prop, prop)) return list;
    for (const char* kind : kPropOrder) {
        const double weight = number(prop + "/" + kind, "value");
        // A weight of 0.125 becomes 12.5, then 13 after adding the half and flooring, so 13
        // copies; 0.004 gives none, as does zero or a negative weight.
        const double copies = std::floor(weight * 100 + 0.5);
        const std::string item = std::string_view(kind) == "Vehicle" ? vehicleOf(stage) : kind;
        // A stage without a ride drops the Vehicle entry, though its weight has been read by then
        // and is logged if damaged.
        if (item.empty()) continue;
        for (int i = 0; i < copies; ++i) list.push_back(item);
    }
    return list;
}

}  // namespace tonvex

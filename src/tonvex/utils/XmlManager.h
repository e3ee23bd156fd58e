#pragma once
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/events/EventDispatcher.h"
#include "tonvex/Root.h"

namespace tonvex {

// Reader of the game-data file (root element `GameMode`). setGameData() parses the copy carried
// in the program and dispatches "XMLLOADING_COMPLETE" (UIEventConst) before it returns. With the
// external flag it loads "tonvex_4.xml" from the program's folder on the main loop instead; when
// that fails it logs and falls back to the carried copy, so completion always comes.
//
// Make it with std::make_shared: the external load reaches the manager through a weak reference.
class XmlManager : public rt::EventDispatcher {
public:
    static constexpr const char* FILE_NAME = "tonvex_4.xml";

    explicit XmlManager(bool loadExternal = Root::__loadXML__, std::string directory = {});

    void setGameData();

    // The parsed document; null until the first completion.
    static std::shared_ptr<const pugi::xml_document> xml();

    // An attribute of the element at `path` below the root ("KillMode/aiAnswerTime"; "" for the
    // root itself). A missing element or attribute, or a value that is not a number, reads as 0
    // and is logged once per path and attribute; an empty value reads as 0 silently.
    static double number(std::string_view path, std::string_view attribute);
    // The same, cut toward zero.
    static int integer(std::string_view path, std::string_view attribute);

    // The level's item list of a mode element ("ArcadeMode"): each `prop` child in the fixed
    // order appended round(weight x 100) times (halves up); `Vehicle` stands for the ride of
    // `stage`. Entries are item class names.
    static std::vector<std::string> propList(std::string_view modeElement, std::string_view stage);

    // The ride item class of a world, empty for a stage without one.
    static std::string vehicleOf(std::string_view stage);

private:
    static std::shared_ptr<const pugi::xml_document> parseEmbedded();
    // The element at `path` below the root; an empty node (logged once under `key`) if absent.
    static pugi::xml_node element(std::string_view path, const std::string& key);
    void complete(std::shared_ptr<const pugi::xml_document> doc);
    void loadExternalFile();

    bool loadExternal_;
    std::string directory_;
};

}  // namespace tonvex

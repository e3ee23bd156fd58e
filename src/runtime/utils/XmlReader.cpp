/*
 * Parses XML into a shared document and reads attributes, child elements and nested text from it.
 * Numeric attribute reads fetch the text first, then convert it, and integers are cut from that
 * number last. The outcome travels through an optional status pointer, which lets a caller tell a
 * real 0 from a missing, empty or invalid value. Nodes are handles into the document, so the
 * pointer from parse must be kept while they are used.
 */
#include "runtime/utils/XmlReader.h"

#include "runtime/system/Log.h"
#include "runtime/utils/TextNumber.h"

namespace rt {

namespace {
void setStatus(XmlReader::Status* out, XmlReader::Status s) {
    if (out) *out = s;
}
}  // namespace

std::shared_ptr<pugi::xml_document> XmlReader::parse(std::string_view text, std::string_view what) {
    auto doc = std::make_shared<pugi::xml_document>();
    // load_buffer parses its own copy, so `text` need not outlive the call.
    pugi::xml_parse_result result =
        doc->load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        Log::write("XML " + std::string(what) + " is malformed at offset " +
                   std::to_string(result.offset) + ": " + result.description());
        return nullptr;
    }
    if (!doc->document_element()) {
        Log::write("XML " + std::string(what) + " has no root element");
        return nullptr;
    }
    return doc;
}

double XmlReader::toNumber(std::string_view text, Status* status) {
    std::string_view t = TextNumber::trim(text);
    // White space alone counts as Empty, not Invalid, because the text is trimmed first.
    if (t.empty()) {
        setStatus(status, Status::Empty);
        return 0;
    }
    auto value = TextNumber::parseDecimal(t);
    if (!value) {
        setStatus(status, Status::Invalid);
        return 0;
    }
    setStatus(status, Status::Ok);
    return *value;
}

int XmlReader::toInt(std::string_view text, Status* status) {
    return TextNumber::truncateToInt(toNumber(text, status));
}

std::string XmlReader::attrText(const pugi::xml_node& element, std::string_view name,
                                Status* status) {
    // pugixml wants a null-terminated name, which a string_view does not promise, hence the
    // temporary string.
    pugi::xml_attribute a = element.attribute(std::string(name).c_str());
    if (!a) {
        setStatus(status, Status::Missing);
        return "";
    }
    setStatus(status, Status::Ok);
    return a.value();
}

double XmlReader::attrNumber(const pugi::xml_node& element, std::string_view name, Status* status) {
    // A local status is needed because `status` may be null. Returning early on Missing also keeps
    // toNumber from reporting the "" as Empty.
    Status found = Status::Ok;
    std::string text = attrText(element, name, &found);
    if (found == Status::Missing) {
        setStatus(status, found);
        return 0;
    }
    return toNumber(text, status);
}

int XmlReader::attrInt(const pugi::xml_node& element, std::string_view name, Status* status) {
    return TextNumber::truncateToInt(attrNumber(element, name, status));
}

pugi::xml_node XmlReader::child(const pugi::xml_node& element, std::string_view name) {
    return element.child(std::string(name).c_str());
}

std::string XmlReader::nestedText(const pugi::xml_node& element, std::string_view path) {
    pugi::xml_node node = element;
    while (!path.empty() && node) {
        std::size_t slash = path.find('/');
        std::string_view step = path.substr(0, slash);
        // Empty steps are skipped, so "/a//b" reads like "a/b" and an empty path gives the
        // element's own text.
        if (!step.empty()) node = child(node, step);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // child_value gives only the first text or CDATA child; text split by a nested element is not
    // joined.
    return node ? node.child_value() : "";
}

std::vector<std::string> XmlReader::childNames(const pugi::xml_node& element) {
    std::vector<std::string> names;
    for (pugi::xml_node c = element.first_child(); c; c = c.next_sibling()) {
        // Text, comments and other non-element nodes are passed over; repeated names stay
        // repeated.
        if (c.type() == pugi::node_element) names.emplace_back(c.name());
    }
    return names;
}

std::vector<pugi::xml_node> XmlReader::children(const pugi::xml_node& element,
                                                std::string_view name) {
    std::vector<pugi::xml_node> out;
    std::string n(name);
    for (pugi::xml_node c = element.child(n.c_str()); c; c = c.next_sibling(n.c_str())) {
        out.push_back(c);
    }
    return out;
}

}  // namespace rt

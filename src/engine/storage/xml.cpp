/*
 * Reads XML through pugixml and hands out nodes that each share ownership of the whole document.
 * Parsing gives the root, child queries derive further nodes from it, and each query turns the
 * stored pointer back into a pugixml handle. A null pointer becomes a null handle, which answers
 * with empty names and empty ranges, so queries on a missing element need no checks of their own.
 * Escaping serves the opposite direction, when text is written out as XML.
 */
#include "engine/storage/xml.hpp"

#include "engine/base/log.hpp"
#include "engine/base/numbers.hpp"
#include "engine/storage/files.hpp"

#include <pugixml.hpp>

namespace engine {
namespace {

/// Far beyond any real file, and shallow enough for readers that recurse.
constexpr int kMaxDepth = 64;

// Returning false ends the walk and makes `traverse` return false, which `parseXml` reports as too
// deep. The root element is at depth 0, so a node at depth 63 passes and one at depth 64 does not.
struct DepthCheck : pugi::xml_tree_walker {
    bool for_each(pugi::xml_node& /*node*/) override { return depth() < kMaxDepth; }
};

pugi::xml_node unwrap(const std::shared_ptr<void>& element) {
    return pugi::xml_node(static_cast<pugi::xml_node_struct*>(element.get()));
}

} // namespace

std::string XmlNode::name() const {
    return unwrap(element_).name();
}

std::string XmlNode::value() const {
    std::string text;
    // Joins the direct text and CDATA children only. Child elements have an empty value in
    // pugixml, so an element holding "a", a child element with "x", and "c" gives "ac".
    for (const pugi::xml_node part : unwrap(element_)) text += part.value();
    return text;
}

std::optional<std::string> XmlNode::attribute(std::string_view name) const {
    for (const pugi::xml_attribute candidate : unwrap(element_).attributes()) {
        if (candidate.name() == name) return candidate.value();
    }
    return std::nullopt;
}

std::string XmlNode::text(std::string_view name, std::string_view fallback) const {
    return attribute(name).value_or(std::string(fallback));
}

std::optional<float> XmlNode::number(std::string_view name) const {
    return parseNumber(text(name));
}

std::vector<XmlAttribute> XmlNode::attributes() const {
    std::vector<XmlAttribute> all;
    for (const pugi::xml_attribute each : unwrap(element_).attributes()) all.push_back({each.name(), each.value()});
    return all;
}

XmlNode XmlNode::child(std::string_view name) const {
    for (const pugi::xml_node node : unwrap(element_)) {
        if (node.type() == pugi::node_element && node.name() == name) {
            // Shares the count of `element_` but points at the child, so the document lives until
            // the last node into it is gone.
            return XmlNode({element_, node.internal_object()});
        }
    }
    return {};
}

std::vector<XmlNode> XmlNode::children(std::string_view name) const {
    std::vector<XmlNode> named = children();
    // Filtering the full list keeps the order of the file.
    std::erase_if(named, [name](const XmlNode& node) { return unwrap(node.element_).name() != name; });
    return named;
}

std::vector<XmlNode> XmlNode::children() const {
    std::vector<XmlNode> all;
    for (const pugi::xml_node node : unwrap(element_)) {
        if (node.type() == pugi::node_element) all.push_back(XmlNode({element_, node.internal_object()}));
    }
    return all;
}

XmlNode parseXml(std::string_view text, std::string* problem) {
    const auto document = std::make_shared<pugi::xml_document>();
    // Whitespace alone is kept only where it is the sole content of an element, so a value of one
    // space survives while the indentation between elements is dropped.
    const pugi::xml_parse_result result =
        document->load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    DepthCheck depthCheck;
    if (result && document->traverse(depthCheck)) {
        return XmlNode({document, document->document_element().internal_object()});
    }
    if (problem) {
        *problem = result ? "nested too deeply" : fmt::format("{} at byte {}", result.description(), result.offset);
    }
    return {};
}

XmlNode loadXml(const Files& files, const FileRef& file) {
    const auto text = files.load(file);
    if (!text) return {};
    std::string problem;
    XmlNode root = parseXml(*text, &problem);
    if (!root) files.log().missing(file.name, problem);
    return root;
}

std::string escapeXml(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        // Each input character is handled once, so the ampersand that begins an inserted entity is
        // not escaped again.
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            case '\'': escaped += "&apos;"; break;
            // A parser turns these into spaces when they stand plainly in an attribute.
            case '\t': escaped += "&#9;"; break;
            case '\n': escaped += "&#10;"; break;
            case '\r': escaped += "&#13;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

} // namespace engine

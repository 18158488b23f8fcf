#pragma once

#include "engine/storage/fileref.hpp"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

class Files;

struct XmlAttribute {
    std::string name;
    std::string value;

    bool operator==(const XmlAttribute&) const = default;
};

/// An element of a parsed document. It is cheap to copy and keeps its document alive. A missing element is a false
/// node whose queries all give nothing, so paths such as `root.child("a").child("b")` need no checks on the way.
class XmlNode {
public:
    XmlNode() = default;

    explicit operator bool() const { return element_ != nullptr; }

    std::string name() const;

    /// The element's own text, with its spaces.
    std::string value() const;

    std::optional<std::string> attribute(std::string_view name) const;
    std::string text(std::string_view name, std::string_view fallback = "") const;

    /// An attribute as a number; nothing when it is absent or not a finite decimal number.
    std::optional<float> number(std::string_view name) const;
    float number(std::string_view name, float fallback) const { return number(name).value_or(fallback); }

    /// In the order of the file.
    std::vector<XmlAttribute> attributes() const;

    /// The first child element of that name.
    XmlNode child(std::string_view name) const;
    std::vector<XmlNode> children(std::string_view name) const;
    std::vector<XmlNode> children() const;

private:
    friend XmlNode parseXml(std::string_view text, std::string* problem);

    explicit XmlNode(std::shared_ptr<void> element) : element_(std::move(element)) {}

    std::shared_ptr<void> element_; ///< Points at the parser's node and shares ownership of the whole document.
};

/// The root element. Text that is malformed or absurdly nested gives a false node, and the reason in `problem`.
XmlNode parseXml(std::string_view text, std::string* problem = nullptr);

/// The root element of a file, or a false node and a message in the log.
XmlNode loadXml(const Files& files, const FileRef& file);

/// Makes text safe inside an element or a quoted attribute.
std::string escapeXml(std::string_view text);

} // namespace engine

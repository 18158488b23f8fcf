#pragma once

#include "core/booksystem/sceneitems/sceneitem.hpp"

namespace pimbella {

/// An element's own folder: its "path", else the common one if it asks for that, else the inherited one.
std::string resourceFolderOf(const XmlNode& element, const std::string& inherited);

/// The text of the element's `file` child, else its own.
std::string fileNameOf(const XmlNode& element);

/// The element's "width" and "height", when it has both.
std::optional<Size> sizeOf(const XmlNode& element);

/// The base of the plain item types: a root group that is anchored by its content, and a resource folder.
class SceneItemAbstract : public SceneItem {
protected:
    SceneItemAbstract(std::string type, const ItemSetup& setup);

    FileRef fileInFolder(const std::string& name) const { return {pResourcePath + name, pBasePath}; }

    /// The element's picture at its size, in the root group. Null when either is missing.
    Image* addMainImage();

    const Root pBasePath;
    Group& root;
};

} // namespace pimbella

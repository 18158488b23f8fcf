/*
 * Works out an item's folder, file name and size from its element, and gives a plain item its root
 * group. The base constructor settles `pResourcePath` before a derived class is initialised, so
 * `addMainImage` can already be used in an initialiser list.
 */
#include "core/booksystem/sceneitems/sceneitemabstract.hpp"

namespace pimbella {

namespace {
bool isCommon(const XmlNode& element) {
    return element.text("iscommonresource") == "1";
}
} // namespace

std::string resourceFolderOf(const XmlNode& element, const std::string& inherited) {
    return element.text("path", isCommon(element) ? "resource/common/" : inherited);
}

std::string fileNameOf(const XmlNode& element) {
    const XmlNode file = element.child("file");
    return file ? file.value() : element.value();
}

std::optional<Size> sizeOf(const XmlNode& element) {
    const auto width = element.number("width");
    const auto height = element.number("height");
    // One dimension alone counts as no size.
    return width && height ? std::optional(Size{*width, *height}) : std::nullopt;
}

SceneItemAbstract::SceneItemAbstract(std::string type, const ItemSetup& setup)
    : SceneItem(std::move(type), setup.id, setup.element), pBasePath(setup.basePath),
      root(setup.parent.addAnchoredGroup()) {
    pDisplayGroup = root;
    // A parent item's folder goes before the layer's, so a group with its own "path" passes it on
    // to its children.
    pResourcePath =
        resourceFolderOf(pItemXML, setup.parentItem != nullptr ? setup.parentItem->pResourcePath : setup.resourcesPath);
    // This only warns: `resourceFolderOf` has already let "path" win, and that folder is the one
    // logged.
    if (pItemXML.attribute("path") && isCommon(pItemXML)) {
        Log& log = root.engine().log;
        log.print("[WARNING] - Cannot define a path to a common resource. At item.\t{}", pId.value_or(""));
        log.print("[WARNING] - Using {} as resource path", pResourcePath);
    }
}

Image* SceneItemAbstract::addMainImage() {
    const auto size = sizeOf(pItemXML);
    return size ? root.tryAddImage(fileInFolder(fileNameOf(pItemXML)), *size) : nullptr;
}

} // namespace pimbella

#pragma once

#include "core/booksystem/sceneitems/sceneitem.hpp"

namespace pimbella {

/// Builds one item outside any layer, into `parent`: whatever the language, without actions or presets, and measured
/// from the screen's own edges, under the side bars. A skeleton built this way goes at the next change of scene.
/// The item lasts as long as its root object; null when there was nothing to build.
SceneItem* newObjectFromXML(App& app, const XmlNode& element, Group& parent, const SceneItem* parentItem = nullptr);

} // namespace pimbella

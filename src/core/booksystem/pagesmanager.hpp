#pragma once

#include "core/booksystem/sceneitems/sceneitem.hpp"

#include <deque>

namespace pimbella {

/// A stretch of a book scene. It shows nothing: its empty group only carries the page's events.
class BookPage : public SceneItem {
public:
    BookPage(const XmlNode& element, int number, Group& carrier)
        : SceneItem("page", element.attribute("id"), element), number(number), leftbound(element.number("bound1")),
          rightbound(element.number("bound2")) {
        pDisplayGroup = carrier;
    }

    const int number; ///< From 1.
    const std::optional<float> leftbound;
    const std::optional<float> rightbound;
};

/// The pages of a book scene. Nothing turns them, so the first stays current.
class PagesManager {
public:
    void build(const XmlNode& pages, ActionRegistry& actions, Group& scene) {
        for (const XmlNode& element : pages.children("page")) {
            BookPage& page = pPages.emplace_back(element, static_cast<int>(pPages.size()) + 1, scene.addGroup());
            if (const auto text = element.attribute("actions")) actions.addActions(page, *text);
        }
    }

    void dispatchEnterEvent() {
        if (!pPages.empty()) pPages.front().dispatchEvent("enterPage");
    }

    void destroy() {
        for (auto page = pPages.rbegin(); page != pPages.rend(); ++page) page->destroy();
    }

private:
    std::deque<BookPage> pPages;
};

} // namespace pimbella

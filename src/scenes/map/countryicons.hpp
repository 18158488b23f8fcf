#pragma once

#include "core/prelude.hpp"
#include "engine/storage/xml.hpp"

namespace pimbella::map {

/// The icons of one continent's countries, in map coordinates and unseen at first. An icon is a label under a pointer,
/// which gives way to the country's own animation once it is completed. The icons fade as one, so that pressing one
/// of them cannot stall its fade.
class CountryIcons : public Group {
public:
    CountryIcons(Engine& engine, App& app, const std::string& continent);

    /// What the icons of that continent show: the completed countries' animations, and the others' pointers.
    static Need needOf(App& app, const std::string& continent);

    void show() { cancelTweens().tween({.alpha = 1, .time = 300ms, .delay = 100ms}); }
    void hide() { cancelTweens().tween({.alpha = 0, .time = 300ms}); }

    /// A finger let go of this country's icon.
    Signal<const std::string&> onChosen;

private:
    static XmlNode iconsOf(Engine& engine, const std::string& continent);
    void addIcon(const XmlNode& element, const XmlNode& layer);
    DisplayObject* addPicture(Group& icon, const XmlNode& element) const;
    bool onTouchGameIcon(Group& icon, const Touch& touch);

    App& app;
};

} // namespace pimbella::map

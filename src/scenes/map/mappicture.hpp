#pragma once

#include "core/prelude.hpp"

namespace pimbella::map {

/// The world in its two looks: plain, with the names of continents and oceans, and detailed. It starts plain.
class MapPicture : public Group {
public:
    MapPicture(Engine& engine, App& app);

    static Need need();

    void showDetailedMap();
    void hideDetailedMap();

private:
    Group& plain;
    Group& detailed;
    Group& names;
};

} // namespace pimbella::map

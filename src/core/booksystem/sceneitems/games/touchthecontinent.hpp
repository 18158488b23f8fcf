#pragma once

#include "core/booksystem/sceneitems/games/countrypanels.hpp"
#include "core/booksystem/sceneitems/games/gameabstract.hpp"

namespace pimbella {

class TapHint;

/// The child taps the country's continent on a picture of the world, helped by a tapping hand. For a country that
/// spans two continents, either is right.
class TouchTheContinent : public GameAbstract {
public:
    static constexpr const char* kModule = "sortandclassify.touchthecontinent";

    explicit TouchTheContinent(const ItemSetup& setup);

    Need need() const override;

private:
    void nextIteration() override;
    FileRef maskOf(const std::string& continent) const;
    FileRef background() const;
    Rect& addTapArea(const std::optional<std::string>& continent);
    void onTapContinent(const Tap& tap, const std::optional<std::string>& continent);

    Group& world;
    CountryOriginBox& originBox;
    Handle<CountryPiece> piece;
    Handle<TapHint> pInstructions;
};

} // namespace pimbella

#pragma once

#include "core/booksystem/sceneitems/games/countrypanels.hpp"
#include "core/booksystem/sceneitems/games/gameabstract.hpp"

namespace pimbella {

class DragHint;

/// The child drags the country from its box onto its gap in a map. This game ends the book: instead of raising
/// "gameCompleted", it opens the game-completed overlay.
class FillTheGaps : public GameAbstract {
public:
    static constexpr const char* kModule = "sortandclassify.fillthegaps";

    explicit FillTheGaps(const ItemSetup& setup);

    Need need() const override;

private:
    void nextIteration() override;
    Vec2 startPosition() const;
    bool onPieceTouch(const Touch& touch);
    void lift(const Touch& touch);
    void place();
    void sendBack();

    CountryOriginBox& originBox;
    Handle<Image> map;
    Handle<CountryPiece> piece;
    Handle<DragHint> pInstructions;
    Vec2 spot;
    float restScale = 1;
    int fingerId = 0; ///< Of several fingers, the latest holds the piece.
    Vec2 grip;        ///< From the piece to the finger.
};

} // namespace pimbella

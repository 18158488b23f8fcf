#pragma once

#include "core/booksystem/sceneitems/games/gameabstract.hpp"

namespace pimbella {

class Palette;
class VectorDrawing;

/// The child colours the country's flag, area by area, and every paint is judged. With a series, the first areas come
/// painted in random colours, which the child repeats over the others.
class ColourAsReference : public GameAbstract {
public:
    static constexpr const char* kModule = "paintandcolor.colourasreference";

    /// The colour id that an area has until it is painted.
    static constexpr int kUnpainted = 12;

    explicit ColourAsReference(const ItemSetup& setup);

    Need need() const override;

private:
    struct Area {
        Shape* shape;
        int solution;
        int current = kUnpainted;

        bool isWrong() const { return current != solution; }
    };

    void nextIteration() override;
    void addAreas(const VectorDrawing& drawing);
    void applySeries(float length);
    void paintVectorialBackgroundArea(Area& area);
    void checkResult(const Area& painted);
    void finalAnimation(const std::vector<Area*>& wrongAreas);

    Palette& palette;
    Handle<Group> flag;
    std::vector<Area> areas;
};

} // namespace pimbella

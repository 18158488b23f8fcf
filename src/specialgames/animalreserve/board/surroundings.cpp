#include "specialgames/animalreserve/board/surroundings.hpp"

#include "specialgames/animalreserve/folders.hpp"
#include "specialgames/animalreserve/model/grid.hpp"

namespace pimbella::reserve {

namespace {

constexpr Color kPlayColor = Color::hex(0x93c01f);
constexpr Size kPattern{1710, 960}; ///< As wide as the widest view.
constexpr float kBankHeight = 300;  ///< With its shadow.
constexpr Color kShadedSide = Color::hex(0xc8c0c0);
constexpr Color kRim = Color::hex(0x2f6b22, 0.55F); ///< Tells a board of grass from the meadow behind it.
constexpr float kRimWidth = 22;

FileRef patternFor(bool editing) {
    return editing ? inImages("stars.jpg") : inImages("meadow.jpg");
}

FileRef bankPicture() {
    return inImages("bank.png");
}

/// Hangs the bank's picture from the edge between a side corner and the front one; on the right it is mirrored.
Image& addBank(Group& banks, Vec2 side, Vec2 front) {
    Image& bank = banks.addImage(bankPicture(), {std::abs(front.x - side.x), kBankHeight},
                                 {(side.x + front.x) / 2, side.y + kBankHeight / 2});
    const Vec2 slope{0, front.y - side.y};
    bank.cornerOffsets = {Vec2{}, Vec2{}, slope, slope};
    bank.xScale = side.x < front.x ? 1 : -1;
    return bank;
}

} // namespace

Backdrop::Backdrop(Engine& engine)
    : Group(engine), plain(addRect(engine.screen.size(), {}, kPlayColor)),
      pattern(addImage(patternFor(false), kPattern)) {
    moveTo(engine.screen.centre());
    pattern.setScale(engine.screen.height() / kPattern.height); // a narrow screen shows its middle
}

void Backdrop::setEditing(bool editing) {
    plain.fill.color = editing ? kBlack : kPlayColor;
    pattern.setPicture(patternFor(editing));
}

std::vector<TextureRef> prefetchSurroundings(Engine& engine) {
    return engine.textures.prefetch({patternFor(false), bankPicture()});
}

void addBanks(Group& board) {
    Group& banks = board.addGroup();
    banks.touchable = false;
    banks.toBack();
    const Vec2 left = mapToWorldCoords({kRows + 1, 1});
    const Vec2 right = mapToWorldCoords({1, kColumns + 1});
    const Vec2 front = mapToWorldCoords({kRows + 1, kColumns + 1});
    banks.addLine(std::array{left, mapToWorldCoords({1, 1}), right}, kRimWidth, kRim);
    addBank(banks, left, front);
    addBank(banks, right, front).fill.color = kShadedSide;
}

} // namespace pimbella::reserve

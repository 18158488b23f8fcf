/*
 * Builds a heavy isometric board for timing, out of pictures and skeletons that are made in code
 * and written to one folder. The constructor writes the layer's picture, then fills the board with
 * tiles first and animals second. Each file has to be on disk before the engine is asked for it by
 * name. The board and the layer both stay in the stage, and show decides which of them is visible.
 */
#include "crowd.hpp"

#include "engine/skeleton/skeleton.hpp"
#include "engine/storage/json.hpp"

namespace engine {

namespace {

constexpr int kRows = 50, kColumns = 52, kTileKinds = 12;
constexpr Size kTile{100, 50};
constexpr int kSkeletons = 200, kSkeletonKinds = 24, kParts = 8;
constexpr int kPartPixels = 72;
constexpr float kPartSide = 48;

/// A picture that has a colour wherever `inside` holds; both its coordinates run from -1 to 1.
template <class Inside>
std::string picture(int width, int height, Pixel color, const Inside& inside) {
    // Takes the middle of a pixel, so the range is symmetric and stops short of its ends: of 104
    // pixels the first gives 1 / 104 - 1 = -0.99 and the last 207 / 104 - 1 = 0.99.
    const auto centred = [](int at, int size) { return static_cast<float>(2 * at + 1) / static_cast<float>(size) - 1; };
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (inside(Vec2{centred(x, width), centred(y, height)})) bitmap.at(x, y) = color;
        }
    }
    return *encodePng(bitmap);
}

Pixel anyColor(Random& random, std::uint8_t alpha = 255) {
    const auto channel = [&] { return static_cast<std::uint8_t>(random.between(60, 255)); };
    return {channel(), channel(), channel(), alpha};
}

Vec2 cellCentre(int row, int column) {
    // Row 25 and column 26 land on (0, 0). One column more moves a tile by (50, 25) and one row
    // more by (-50, 25), so neighbours meet along the slanted sides of their diamonds.
    const auto across = static_cast<float>(column - kColumns / 2), down = static_cast<float>(row - kRows / 2);
    return {(across - down) * kTile.width / 2, (across + down) * kTile.height / 2};
}

/// Parts around a root, each turning, moving and scaling along curves.
std::string skeletonText() {
    Json json = {{"bones", {{{"name", "root"}}}}, {"skins", {{{"name", "default"}}}}};
    const auto swing = [](const char* field, float from, float to) {
        const auto key = [&](float time, float value) {
            return Json{{"time", time}, {field, value}, {"curve", 0.4}, {"c3", 0.6}};
        };
        // The last value equals the first, so the looped walk does not jump at 1.2 seconds.
        return Json{key(0, from), key(0.6F, to), key(1.2F, from)};
    };
    for (int part = 0; part < kParts; ++part) {
        const std::string name = fmt::format("part{}", part);
        const Vec2 at = Vec2::polar(30, 360.0F * static_cast<float>(part) / kParts);
        json["bones"].push_back({{"name", name}, {"parent", "root"}, {"x", at.x}, {"y", at.y + 40}});
        // Each part has a slot of its own, but they all name the same attachment, which is also
        // the region in each atlas that addSkeletons writes. That lets one skeleton file serve all
        // the atlases.
        json["slots"].push_back({{"name", name}, {"bone", name}, {"attachment", "part"}});
        json["skins"][0]["attachments"][name]["part"] = {{"width", kPartSide}, {"height", kPartSide}};
        json["animations"]["walk"]["bones"][name] = {
            {"rotate", swing("angle", -15, 15)}, {"translate", swing("y", 0, 5)}, {"scale", swing("x", 1, 1.1F)}};
    }
    return toText(json);
}

} // namespace

Crowd::Crowd(float boardScale) {
    const Size screen = engine.screen.size();
    write("layer.png", picture(static_cast<int>(screen.width), static_cast<int>(screen.height),
                               anyColor(engine.random, 200), [](Vec2) { return true; }));
    layer_ = &engine.stage.addImage(inDocuments("layer.png"), screen, engine.screen.centre());

    board_ = &engine.stage.addGroup(engine.screen.centre());
    board_->setScale(boardScale);
    addTiles();
    addSkeletons();
    showBoard();
}

void Crowd::show(const DisplayObject& shown) {
    board_->visible = &shown == board_;
    layer_->visible = &shown == layer_;
}

void Crowd::write(const std::string& name, std::string_view bytes) {
    if (!engine.files.write(inDocuments(name), bytes)) throw std::runtime_error("cannot write " + name);
}

void Crowd::addTiles() {
    // In pixels from the middle the test reads |x| / 50 + |y| / 25 <= 1.02, which is the tile's
    // 100 by 50 diamond made 2% larger, with a clear margin around it.
    write("mask.png", picture(104, 56, {255, 255, 255, 255},
                              [](Vec2 p) { return std::abs(p.x) * 1.04F + std::abs(p.y) * 1.12F <= 1.02F; }));
    const auto tileFile = [](int kind) { return fmt::format("tile{}.png", kind); };
    for (int kind = 0; kind < kTileKinds; ++kind) {
        write(tileFile(kind), picture(150, 75, anyColor(engine.random), [](Vec2) { return true; }));
    }

    Group& ground = board_->addGroup();
    ground.unordered = true;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            // The bare name finds what write put among the documents, because the engine's
            // resources are the same folder.
            const std::string file = tileFile(engine.random.between(0, kTileKinds - 1));
            ground.addImage(file, kTile, cellCentre(row, column)).setMask("mask.png");
        }
    }
}

void Crowd::addSkeletons() {
    write("animal.json", skeletonText());
    std::vector<SkeletonDataRef> kinds;
    for (int kind = 0; kind < kSkeletonKinds; ++kind) {
        const std::string name = fmt::format("animal{}", kind);
        write(name + ".png",
              picture(kPartPixels, kPartPixels, anyColor(engine.random), [](Vec2 p) { return p.length() < 0.95F; }));
        write(name + ".atlas",
              fmt::format("{0}.png\nsize: {1},{1}\npart\n  xy: 0, 0\n  size: {1}, {1}\n", name, kPartPixels));
        kinds.push_back(engine.skeletons.load({"animal.json", name + ".atlas"}));
    }

    for (int i = 0; i < kSkeletons; ++i) {
        // 200 animals over 24 kinds leave a remainder of 8, so the first 8 kinds appear nine times
        // and the others eight.
        Skeleton& animal = board_->add<Skeleton>(kinds[i % kSkeletonKinds]);
        // Drawn in a statement of its own, because the order in which a call's arguments are
        // evaluated is not fixed and the places would depend on it.
        const int row = engine.random.between(0, kRows - 1);
        animal.moveTo(cellCentre(row, engine.random.between(0, kColumns - 1)));
        animal.setAnimation(0, "walk", true);
    }
}

} // namespace engine

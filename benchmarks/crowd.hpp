#pragma once

#include "engine/engine.hpp"

namespace engine {

/// The heaviest screen that the engine is meant for, on pictures of its own making: a board of 2,600 masked tiles from
/// a dozen textures, with 200 playing skeletons from two dozen atlases on it. Beside it, as a yardstick, one blended
/// picture that covers the screen.
class Crowd {
public:
    explicit Crowd(float boardScale);

    void showBoard() { show(*board_); }
    void showLayer() { show(*layer_); }

    TemporaryDirectory folder;
    Engine engine{{.resources = folder.path(), .documents = folder.path()}};

private:
    void show(const DisplayObject& shown);
    void write(const std::string& name, std::string_view bytes);
    void addTiles();
    void addSkeletons();

    Group* board_ = nullptr;
    Image* layer_ = nullptr;
};

} // namespace engine

#pragma once

#include "engine/base/geometry.hpp"

#include <cstdint>
#include <optional>

namespace engine {

class Input;

/// Where tilt readings come from: the accelerometer when there is one, and the arrow keys.
class TiltSource {
public:
    explicit TiltSource(Input& input);
    TiltSource(const TiltSource&) = delete;
    TiltSource& operator=(const TiltSource&) = delete;
    ~TiltSource();

    /// Once a step, before the reading is sent.
    void update();

private:
    Vec2 readSensor();

    Input& input_;
    std::optional<std::int32_t> sensorId_;
    Vec2 keyTilt_;
    bool jolted_ = false;
};

} // namespace engine

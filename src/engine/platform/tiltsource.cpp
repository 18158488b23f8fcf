#include "engine/platform/tiltsource.hpp"

#include "engine/input/input.hpp"

#include <SDL.h>

#include <array>
#include <utility>

namespace engine {
namespace {

// All in g.
constexpr float kKeyTilt = 0.7F;
constexpr float kKeyTiltPerStep = 0.1F;
constexpr float kShake = 2.2F;

/// Leans towards the key that is held, as a hand would, and back to level when none is.
float lean(float tilt, SDL_Scancode positive, SDL_Scancode negative) {
    const Uint8* held = SDL_GetKeyboardState(nullptr);
    const float wanted = kKeyTilt * static_cast<float>(held[positive] - held[negative]);
    return std::clamp(wanted, tilt - kKeyTiltPerStep, tilt + kKeyTiltPerStep);
}

} // namespace

TiltSource::TiltSource(Input& input) : input_(input) {
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
    for (int index = 0; index < SDL_NumSensors() && !sensorId_; ++index) {
        if (SDL_SensorGetDeviceType(index) != SDL_SENSOR_ACCEL) continue;
        if (SDL_Sensor* sensor = SDL_SensorOpen(index)) sensorId_ = SDL_SensorGetInstanceID(sensor);
    }
    if (!sensorId_) SDL_QuitSubSystem(SDL_INIT_SENSOR);
}

TiltSource::~TiltSource() {
    if (sensorId_) SDL_QuitSubSystem(SDL_INIT_SENSOR);
}

void TiltSource::update() {
    keyTilt_ = {lean(keyTilt_.x, SDL_SCANCODE_UP, SDL_SCANCODE_DOWN),
                lean(keyTilt_.y, SDL_SCANCODE_LEFT, SDL_SCANCODE_RIGHT)};
    const Vec2 tilt = keyTilt_ + readSensor();
    input_.setTilt(std::clamp(tilt.x, -1.0F, 1.0F), std::clamp(tilt.y, -1.0F, 1.0F));
}

Vec2 TiltSource::readSensor() {
    std::array<float, 3> push{};
    if (!sensorId_ || SDL_SensorGetData(SDL_SensorFromInstanceID(*sensorId_), push.data(), push.size()) != 0) return {};

    const bool jolted = std::hypot(push[0], push[1], push[2]) > kShake * SDL_STANDARD_GRAVITY;
    if (!std::exchange(jolted_, jolted) && jolted) input_.shake();

    // The sensor feels the hand's push, which is opposite to gravity; held the other way up, left and right swap.
    const bool flipped = SDL_GetDisplayOrientation(0) == SDL_ORIENTATION_LANDSCAPE_FLIPPED;
    return Vec2{push[0], push[1]} / (flipped ? SDL_STANDARD_GRAVITY : -SDL_STANDARD_GRAVITY);
}

} // namespace engine

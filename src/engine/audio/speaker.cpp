#include "engine/audio/speaker.hpp"

#include "engine/base/log.hpp"

#include <SDL.h>
#include <alsa/asoundlib.h>

namespace engine {
namespace {

constexpr int kRate = 44100;
constexpr int kBufferFrames = 1024; // 23 ms

void sayNothing(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char* /*format*/,
                ...) {}

} // namespace

Speaker::Speaker() : mixer_(kRate), started_(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    if (!started_) return;
    const SDL_AudioCallback feed = [](void* speaker, Uint8* buffer, int bytes) {
        auto& self = *static_cast<Speaker*>(speaker);
        const std::scoped_lock lock(self.mutex_);
        self.mixer_.mix({reinterpret_cast<float*>(buffer), bytes / sizeof(float)});
    };
    const SDL_AudioSpec wanted{.freq = kRate,
                               .format = AUDIO_F32SYS,
                               .channels = Mixer::kChannels,
                               .samples = kBufferFrames,
                               .callback = feed,
                               .userdata = this};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
}

Speaker::~Speaker() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<Speaker> Speaker::open(Log& log) {
    // With no sound card, ALSA would print every step of its search; our one line has the outcome.
    snd_lib_error_set_handler(sayNothing);
    std::unique_ptr<Speaker> speaker(new Speaker);
    // One without a device is kept too: shutting SDL's audio down here would hold the first frame back by 100 ms.
    if (speaker->device_ == 0) log.print("[Engine] - No sound: {}", SDL_GetError());
    speaker->setPaused(false);
    return speaker;
}

void Speaker::follow(std::span<const VoiceState> states) {
    if (device_ == 0) return;
    const std::scoped_lock lock(mutex_);
    mixer_.follow(states);
}

void Speaker::ringOut(std::uint64_t id) {
    const std::scoped_lock lock(mutex_);
    mixer_.ringOut(id);
}

void Speaker::setPaused(bool paused) {
    if (device_ != 0) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

} // namespace engine

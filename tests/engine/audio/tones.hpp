#pragma once

#include "engine/base/geometry.hpp"
#include "engine/storage/temporarydirectory.hpp"
#include "engine/time/duration.hpp"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace engine {

/// A 440 Hz tone at half of full scale, as it should sound at that moment.
inline float toneAt(double seconds) {
    return static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * 440 * seconds));
}

/// A mono WAV file of the tone.
inline std::string wavTone(Millis length, int rate = 44100) {
    const auto samples = static_cast<int>(length.count() * rate / 1000);
    std::string file;
    const auto put = [&](int value, int bytes) {
        for (int i = 0; i < bytes; ++i) file += static_cast<char>(value >> (8 * i));
    };
    file += "RIFF";
    put(36 + 2 * samples, 4);
    file += "WAVEfmt ";
    for (const auto& [value, bytes] : {std::pair{16, 4}, {1, 2}, {1, 2}, {rate, 4}, {2 * rate, 4}, {2, 2}, {16, 2}}) {
        put(value, bytes);
    }
    file += "data";
    put(2 * samples, 4);
    for (int i = 0; i < samples; ++i) put(static_cast<int>(32767 * toneAt(static_cast<double>(i) / rate)), 2);
    return file;
}

/// The tone through the encoder that makes the app's own sounds.
inline std::string mp3Tone(Millis length, int rate = 44100) {
    const TemporaryDirectory folder;
    const std::string stem = folder.path() + "/tone";
    std::ofstream(stem + ".wav", std::ios::binary) << wavTone(length, rate);
    if (std::system(("lame --quiet -V2 '" + stem + ".wav' '" + stem + ".mp3'").c_str()) != 0) return {};
    std::ostringstream bytes;
    bytes << std::ifstream(stem + ".mp3", std::ios::binary).rdbuf();
    return bytes.str();
}

} // namespace engine

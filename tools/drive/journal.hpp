#pragma once

#include "core/prelude.hpp"

#include <string>
#include <vector>

namespace pimbella::drive {

/// What the app did that cannot be seen on screen.
struct Journal {
    struct Sound {
        std::string file;
        int channel = 0;

        bool operator==(const Sound&) const = default;
    };

    struct Event {
        std::string name;
        std::string params; ///< As JSON, such as {"game_id":"stickers"}.

        bool operator==(const Event&) const = default;
    };

    std::vector<Sound> sounds;
    std::vector<std::string> missing;
    std::vector<std::string> messages;
    std::vector<Event> analytics;
    std::vector<std::string> opened;

    /// How many sounds were started whose file has this in its name.
    int played(std::string_view file) const;

    /// Takes notes for as long as the owner lives.
    void follow(Engine& engine, Owner& owner);

    bool operator==(const Journal&) const = default;
};

} // namespace pimbella::drive

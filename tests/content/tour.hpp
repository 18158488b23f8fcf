#pragma once

#include "drive/driver.hpp"

namespace pimbella {

/// What the texts of a screen stand on.
enum class Lettering { OnPanels, OnScenery };

/// Called when a screen has come to rest.
using Look = std::function<void(const std::string& screen, Lettering)>;

/// Opens every screen and overlay, and shows every text that they have.
void tourTheScreens(Driver& driver, const Look& look);

/// Opens the book of one country, and starts and shows each of its games in turn.
void tourTheBook(Driver& driver, const std::string& country, const Look& look);

} // namespace pimbella

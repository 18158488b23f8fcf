#pragma once

#include "core/prelude.hpp"

namespace pimbella::reserve {

/// The bin that things are thrown into, on the board and in the list of reserves. It starts closed.
class PaperBin : public Group {
public:
    PaperBin(Engine& engine, Vec2 at);

    void setOpen(bool open);

    void showPaperBin();
    void hidePaperBin(Millis time = 200ms);

private:
    Image& pOpened;
    Image& pClosed;
};

} // namespace pimbella::reserve

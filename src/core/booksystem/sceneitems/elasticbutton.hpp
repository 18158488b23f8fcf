#pragma once

#include "core/booksystem/sceneitems/sceneitemabstract.hpp"

namespace pimbella {

/// The item type "elasticbutton": a picture that squashes when pressed and calls back shortly after its release.
class ElasticButtonItem : public SceneItemAbstract {
public:
    explicit ElasticButtonItem(const ItemSetup& setup);

    void setCallback(std::function<void()> callback) { pCallback = std::move(callback); }

private:
    std::function<void()> pCallback;
};

} // namespace pimbella

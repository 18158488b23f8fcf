/*
 * Wraps a particle emitter loaded from a JSON description named after the item's file. start, stop
 * and pause pass straight through to it.
 */
#pragma once

#include "core/booksystem/sceneitems/sceneitemabstract.hpp"
#include "core/libs/particledesigner.hpp"

namespace pimbella {

/// The item type "emitter". Without a readable description it stays empty.
class EmitterItem : public SceneItemAbstract {
public:
    explicit EmitterItem(const ItemSetup& setup) : SceneItemAbstract("emitter", setup) {
        const FileRef description = fileInFolder(fileNameOf(pItemXML) + ".json");
        // pEmitter stays unset when loading fails, so the calls below test it first.
        if (auto config = loadEmitterConfig(root.engine().files, description)) pEmitter = root.add<Emitter>(*config);
    }

    void start() const {
        if (pEmitter) pEmitter->start();
    }

    void stop() const {
        if (pEmitter) pEmitter->stop();
    }

    void pause() override {
        if (pEmitter) pEmitter->pause();
    }

    Handle<Emitter> pEmitter;
};

} // namespace pimbella

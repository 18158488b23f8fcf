/*
 * Checks that pictures decoded ahead on worker threads come out the same as those loaded on
 * demand. A Need lists what is wanted, prepare() returns a ticket for it, and a later load uses
 * what is finished or completes the rest itself. HeldBack blocks the workers, which makes the late
 * case certain instead of a matter of timing.
 */
#include "engine/testengine.hpp"

#include <future>

namespace engine {
namespace {

/// Keeps every decoding thread busy until it goes.
class HeldBack {
public:
    explicit HeldBack(Workers& workers) {
        const std::shared_future<void> held = release_.get_future().share();
        // One waiting job per thread occupies them all, so decoding posted afterwards stays
        // queued. The jobs share one future, and setting its promise in the destructor frees them
        // together.
        for (int i = 0; i < workers.threads(); ++i) workers.post([held] { held.wait(); });
    }
    HeldBack(const HeldBack&) = delete;
    HeldBack& operator=(const HeldBack&) = delete;
    ~HeldBack() { release_.set_value(); }

private:
    std::promise<void> release_;
};

using Preparation = TestEngine;

TEST_F(Preparation, WhatIsLoadedIsTheSameWhetherTheThreadsAreEarlyOrLate) {
    addHalves("a.png", kRedPixel, kBluePixel);
    addHalves("m.png", kWhitePixel, kBlackPixel);
    for (const bool early : {true, false}) {
        // Declared before the ticket and so destroyed after it: the threads are still held when
        // the ticket goes.
        std::optional<HeldBack> late;
        if (!early) late.emplace(engine.textures.workers());
        const Ticket ticket = engine.preparation.prepare(Need{}.picture("a.png").mask("m.png"));
        if (early) {
            while (!ticket.ready()) std::this_thread::yield();
        }
        EXPECT_EQ(ticket.ready(), early);

        Image& image = stage.addImage("a.png", {200, 100}, {100, 50});
        image.setMask("m.png");
        EXPECT_TRUE(ticket.ready()) << "the load finished what was under way";
        // The mask is 40 units wide, on the picture's centre.
        EXPECT_EQ(pixelAt(90, 50), kRedPixel);
        // The black right half of the mask hides the blue of the picture, while the white left
        // half lets the red through.
        EXPECT_EQ(pixelAt(110, 50), kBlackPixel);
        image.remove();
        // The second round expects a ticket that is not ready at first, so what this round loaded
        // must be let go before it starts.
        engine.step();
    }
    EXPECT_THAT(missing, testing::IsEmpty());
}

TEST_F(Preparation, ThePicturesAreHeldForAsLongAsTheTicket) {
    addHalves("a.png", kRedPixel, kBluePixel);
    const HeldBack late(engine.textures.workers()); // so that only the ticket holds its decoding
    std::optional<Ticket> ticket = engine.preparation.prepare(Need{}.picture("a.png"));
    // The returned reference dies with this statement, so the weak pointer tells whether something
    // else owns the texture.
    std::weak_ptr<Texture> loaded = engine.textures.load("a.png");
    EXPECT_FALSE(loaded.expired()) << "the ticket holds it, though nothing is shown";
    ticket.reset();
    EXPECT_TRUE(loaded.expired());
}

TEST_F(Preparation, APictureWrittenWhileItWasDecodedAheadIsLoadedAsWritten) {
    const FileRef photo = inDocuments("photo.png");
    ASSERT_TRUE(engine.textures.save(photo, Bitmap(40, 40, kRedPixel)));
    const Ticket ticket = engine.preparation.prepare(Need{}.picture(photo));
    while (!ticket.ready()) std::this_thread::yield();
    // Overwrites the file after its decoding has finished, so the picture decoded ahead is stale
    // and must not be shown.
    ASSERT_TRUE(engine.textures.save(photo, Bitmap(40, 40, kGreenPixel)));
    stage.addImage(photo, {200, 100}, {100, 50});
    EXPECT_EQ(pixelAt(10, 50), kGreenPixel);
}

TEST_F(Preparation, AThumbnailPreparedAheadIsTheOneLoadedUnlessALargerOneIsWanted) {
    for (const bool early : {true, false}) {
        // A different name in each round keeps the second from finding the first one's thumbnail.
        const FileRef photo = inDocuments(fmt::format("photo{}.png", early));
        ASSERT_TRUE(engine.textures.save(photo, Bitmap(41, 41, kRedPixel)));
        std::optional<HeldBack> late;
        if (!early) late.emplace(engine.textures.workers());
        const Ticket ticket = engine.preparation.prepare(Need{}.thumbnail(photo, 10));
        if (early) {
            while (!ticket.ready()) std::this_thread::yield();
        }

        const TextureRef small = engine.textures.loadThumbnails({photo}, 10)[0];
        EXPECT_TRUE(ticket.ready()) << "the load finished what was under way";
        ASSERT_NE(small, nullptr);
        EXPECT_EQ(small->size(), (Size{10, 10}));
        EXPECT_EQ(engine.textures.loadThumbnails({photo}, 10)[0], small);
        EXPECT_EQ(engine.textures.loadThumbnails({photo}, 20)[0]->size(), (Size{20, 20}));
    }
}

TEST_F(Preparation, WithNoThreadsNothingIsDecodedUntilItIsNeeded) {
    Engine alone({.window = {200, 100},
                  .content = {200, 100},
                  .resources = sandbox.resources,
                  .documents = sandbox.documents,
                  .preparationThreads = 0});
    addHalves("a.png", kRedPixel, kBluePixel);
    const Ticket ticket = alone.preparation.prepare(Need{}.picture("a.png"));
    alone.step();
    // With no threads, a frame does not advance the work; adding the image below completes it.
    EXPECT_FALSE(ticket.ready());
    alone.stage.addImage("a.png", {200, 100}, {100, 50});
    EXPECT_TRUE(ticket.ready());
    EXPECT_EQ(alone.screen.screenshot().at(10, 50), kRedPixel);
}

} // namespace
} // namespace engine

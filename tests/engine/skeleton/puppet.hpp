/*
 * Holds a small skeleton, as JSON with its atlas, and a fixture that puts both into the sandbox
 * for the skeleton tests. A region takes its colour from where it lies on the page, so a pixel
 * tells which one was drawn: red lies in the left half and blue in the right, while packed spans
 * both and is stored rotated.
 */
#pragma once

#include "engine/skeleton/skeleton.hpp"
#include "engine/storage/json.hpp"
#include "engine/testengine.hpp"

namespace engine {

/// Regions of a page of 40 x 40 pixels that is red on the left and blue on the right.
inline constexpr std::string_view kPuppetAtlas = R"(
page.png
size: 40,40
filter: Linear,Linear
red
  rotate: false
  xy: 2, 2
  size: 10, 10
blue
  xy: 25, 2
  size: 10, 10
  orig: 10, 10
  offset: 0, 0
packed
  rotate: true
  xy: 0, 0
  size: 20, 40
  orig: 50, 50
  offset: 30, 10
)";

// Tests rely on these numbers and on the order of entries, some of which they address by index.
// Here y points up: arm is 10 above root and hand 30 along arm, so hand appears at {30, -10} from
// the puppet's place on the stage. A bite says "usual" unless its key brings a string of its own.
inline constexpr std::string_view kPuppet = R"({
  "skeleton": {"spine": "3.8.99"},
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "y": 10}, {"name": "hand", "parent": "arm", "x": 30}],
  "slots": [{"name": "body", "bone": "root", "attachment": "red"}, {"name": "prop", "bone": "root"}],
  "skins": [
    {"name": "default", "attachments": {
      "body": {"red": {"width": 20, "height": 20}, "packed": {"width": 50, "height": 50}},
      "prop": {"blue": {"width": 10, "height": 10}}}},
    {"name": "cold", "attachments": {"body": {"red": {"path": "blue", "width": 20, "height": 20}}}}],
  "events": {"bite": {"string": "usual"}, "open": {}},
  "animations": {
    "idle": {"bones": {"root": {"translate": [{}, {"time": 1}]}}},
    "walk": {"bones": {"arm": {"translate": [{}, {"time": 1, "x": 60}]}, "root": {"translate": [{"y": 5}]}}},
    "stretch": {"bones": {"arm": {"translate": [{"x": 40}, {"time": 0.5, "x": 40}]}},
                "slots": {"prop": {"attachment": [{"name": "blue"}]}}},
    "turn": {"bones": {"arm": {"rotate": [{"angle": 350}, {"time": 1, "angle": 90}], "scale": [{}, {"time": 1, "x": 2}]}}},
    "curves": {"bones": {"arm": {"translate": [
      {"curve": "stepped"}, {"time": 1, "x": 10, "curve": 0.42, "c3": 1}, {"time": 2, "x": 110}]}}},
    "hide": {"slots": {"prop": {"attachment": [{"name": "blue"}]},
                       "body": {"color": [{"color": "ffffffff"}, {"time": 1, "color": "ffffff00"}]}},
             "drawOrder": [{"time": 0.5, "offsets": [{"slot": "body", "offset": 1}]}]},
    "crunch": {"events": [{"name": "open"}, {"time": 0.1, "name": "bite"}, {"time": 0.2, "name": "bite", "string": "own"}]}
  }
})";

struct PuppetTest : TestEngine {
    PuppetTest() {
        // load() gives "art/" as the images path, so the page.png named in the atlas is looked for
        // here.
        addHalves("art/page.png", kRedPixel, kBluePixel);
        sandbox.addResource("puppet.atlas", kPuppetAtlas);
        sandbox.addResource("puppet.json", kPuppet);
    }

    // Null when the data is refused.
    SkeletonDataRef load() { return engine.skeletons.load({.skeletonFile = "puppet.json", .imagesPath = "art/"}); }
};

} // namespace engine

#include "engine/render/outline.hpp"

#include "engine/base/polygon.hpp"

#include <array>

namespace engine {

namespace {

constexpr std::uint8_t kOpaqueFrom = 128;
constexpr int kFewestPoints = 16;

struct Offset {
    int x;
    int y;
};

// East, south, west, north; and for each heading, the pixel that lies ahead on the right of a pixel corner.
constexpr std::array<Offset, 4> kHeadings{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
constexpr std::array<Offset, 4> kAheadRight{{{0, 0}, {-1, 0}, {-1, -1}, {0, -1}}};

bool solid(const Bitmap& bitmap, int x, int y) {
    return bitmap.contains(x, y) && bitmap.at(x, y).a >= kOpaqueFrom;
}

/// Walks along pixel edges with the patch on the right, from the top edge of the pixel `start`. Gives the middle of
/// each edge, which already turns stairs into slopes.
std::vector<Vec2> walkAround(const Bitmap& bitmap, Offset start, std::vector<bool>& topEdgeSeen) {
    std::vector<Vec2> ring;
    Offset at = start;
    std::size_t heading = 0;
    const auto solidAhead = [&](std::size_t h) {
        return solid(bitmap, at.x + kAheadRight[h].x, at.y + kAheadRight[h].y);
    };
    do {
        if (heading == 0) topEdgeSeen[static_cast<std::size_t>(at.y) * bitmap.width + at.x] = true;
        const Offset step = kHeadings[heading];
        ring.push_back(Vec2{static_cast<float>(2 * at.x + step.x), static_cast<float>(2 * at.y + step.y)} / 2);
        at = {at.x + step.x, at.y + step.y};
        const std::size_t left = (heading + 3) % 4;
        if (!solidAhead(heading)) {
            heading = (heading + 1) % 4;
        } else if (solidAhead(left)) {
            heading = left;
        }
    } while (at.x != start.x || at.y != start.y || heading != 0);
    return ring;
}

std::vector<Vec2> resample(const std::vector<Vec2>& ring, float spacing) {
    const auto edge = [&](std::size_t i) { return ring[(i + 1) % ring.size()] - ring[i]; };
    float length = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) length += edge(i).length();

    const auto count = static_cast<std::size_t>(std::max(kFewestPoints, static_cast<int>(length / spacing)));
    std::vector<Vec2> points;
    float ahead = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const float span = edge(i).length();
        while (ahead < span && points.size() < count) {
            points.push_back(ring[i] + edge(i) * (ahead / span));
            ahead += length / static_cast<float>(count);
        }
        ahead -= span;
    }
    return points;
}

} // namespace

std::vector<Vec2> traceOutline(const Bitmap& bitmap, float spacing) {
    std::vector<bool> topEdgeSeen(bitmap.pixels.size());
    std::vector<Vec2> largest;
    float largestArea = 0;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (!solid(bitmap, x, y) || solid(bitmap, x, y - 1)) continue;
            if (topEdgeSeen[static_cast<std::size_t>(y) * bitmap.width + x]) continue;
            std::vector<Vec2> ring = walkAround(bitmap, {x, y}, topEdgeSeen);
            // The rim of a hole runs the other way round, so its area is negative and it never wins.
            if (const float area = signedArea(ring); area > largestArea) {
                largestArea = area;
                largest = std::move(ring);
            }
        }
    }
    return largest.empty() ? largest : resample(largest, spacing);
}

} // namespace engine

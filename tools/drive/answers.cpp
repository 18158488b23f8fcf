/*
 * Turns the driver's state, stage nodes, journals and benchmark results into JSON. Each function
 * builds one object from the value it is given, and measured numbers pass through rounded to keep
 * the output short.
 */
#include "drive/answers.hpp"

#include "drive/bench.hpp"
#include "drive/driver.hpp"
#include "engine/storage/json.hpp"

namespace pimbella::drive {

double rounded(double value) {
    // Keeps three decimals: 1.23456 becomes 1234.56, then 1235, then 1.235.
    return std::round(value * 1000) / 1000;
}

Json stateOf(const Driver& driver) {
    return {{"scene", driver.scene()},
            {"overlay", driver.overlay() ? Json(*driver.overlay()) : Json()},
            {"ms", driver.now().count()},
            {"exited", driver.exited()}};
}

Json toJson(const Node& node) {
    const Box& box = node.bounds;
    Json json = {{"kind", node.kind},
                 {"bounds", {rounded(box.xMin), rounded(box.yMin), rounded(box.xMax), rounded(box.yMax)}},
                 {"alpha", std::max(rounded(node.alpha), 0.001)}};
    if (node.file) json["file"] = *node.file;
    if (node.text) json["text"] = *node.text;
    if (node.animation) json["animation"] = *node.animation;
    if (node.fill) json["fill"] = {rounded(node.fill->r), rounded(node.fill->g), rounded(node.fill->b)};
    // Only the last of the node's items is written.
    if (!node.items.empty()) json["item"] = node.items.back();
    return json;
}

Json toJson(const Journal& journal) {
    Json sounds = Json::array();
    for (const auto& [file, channel] : journal.sounds) sounds.push_back({{"file", file}, {"channel", channel}});
    Json events = Json::array();
    for (const auto& [name, params] : journal.analytics) {
        // The parameters arrive as JSON text and are parsed to nest as values. Text that cannot be
        // parsed becomes null, and the event itself is kept.
        events.push_back({{"name", name}, {"params", parseJson(params).value_or(Json())}});
    }
    return {{"sounds", sounds},
            {"missing", journal.missing},
            {"messages", journal.messages},
            {"analytics", events},
            {"opened", journal.opened}};
}

Json toJson(const BenchResult& result) {
    return {{"p50_ms", rounded(result.p50)},     {"p99_ms", rounded(result.p99)},
            {"logic_ms", rounded(result.logic)}, {"draw_calls", result.drawCalls},
            {"layer_ms", rounded(result.layer)}, {"rss_mb", rounded(result.residentMegabytes)},
            {"damaged", rounded(result.damaged)}};
}

} // namespace pimbella::drive

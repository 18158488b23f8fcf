/*
 * Changes the model's eyes to show an expression for a while, then returns to "normal". The
 * constructor reads the expressions from the model's XML and, if there is a "blink", repeats it on
 * a timer. One shared timer decides whether a new expression may start.
 */
#include "specialgames/dressupgame/face.hpp"

#include "core/booksystem/itembuilder.hpp"
#include "core/booksystem/sceneitems/group.hpp"
#include "core/libs/tablehelper.hpp"

namespace pimbella::dressup {

namespace {

constexpr Millis kBlinkPeriod = 5000ms;

// Each list is a text of ids separated by commas. An absent one becomes an empty list rather than
// being split, and an absent time becomes zero.
ModelExpression expressionOf(const XmlNode& element) {
    const auto list = [&](const char* name) {
        const std::string ids = element.text(name);
        return ids.empty() ? std::vector<std::string>{} : explode(ids, ",");
    };
    return {list("eyes"), list("lips"), list("eyebrows"), millisOf(element.number("time")).value_or(0ms)};
}

} // namespace

Face::Face(SceneLayer& model, Scope& timers) : model(model), expressionTimer(timers) {
    for (const XmlNode& element : model.pItemXML.child("expressions").children("expression")) {
        pExpressions[element.text("id")] = expressionOf(element);
    }
    if (pExpressions.contains("blink")) timers.every(kBlinkPeriod, [this] { setModelExpression("blink"); });
    setModelExpression("normal", Lasting::Yes);
}

// A request is dropped, not queued, while another expression is running, so a blink never cuts one
// short. A lasting expression starts no timer, and the next request can replace it at once.
void Face::setModelExpression(const std::string& id, Lasting lasting) {
    if (expressionTimer.pending() || !pExpressions.contains(id)) return;
    const ModelExpression& expression = pExpressions.at(id);
    // With several ids, one is picked at random each time; with none, the eyes stay as they are.
    if (!expression.eyes.empty()) showEyes(model.engine().random.pick(expression.eyes));
    if (lasting == Lasting::Yes) return;
    expressionTimer.restart(expression.time, [this] { setModelExpression("normal", Lasting::Yes); });
}

// All variants are hidden before the chosen one is shown, so two are never visible together.
void Face::showEyes(const std::string& id) {
    if (const auto* eyes = model.getItemById<GroupItem>("eyes")) {
        for (const SceneItem* variant : eyes->pChildren) variant->pDisplayGroup->visible = false;
    }
    if (DisplayObject* chosen = model.object(id)) chosen->visible = true;
}

} // namespace pimbella::dressup

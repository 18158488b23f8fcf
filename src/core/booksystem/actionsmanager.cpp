/*
 * Binds parsed actions to the items they come from, listens for their events and plays the timed
 * sequences. addActions and addSequences collect while the scene is built; enableActions then puts
 * listeners on the sources' root objects, so a binding added later is not heard. A fired event
 * goes through processEvent, which looks up each target id and hands the call to runCallback, and
 * that may come back here to play or stop a sequence. Items are held by bare pointers and must
 * stay alive until destroy forgets them.
 */
#include "core/booksystem/actionsmanager.hpp"

#include "core/app.hpp"
#include "core/booksystem/actioncallbacks.hpp"
#include "core/booksystem/itembuilder.hpp"

#include <set>

namespace pimbella {

ActionsManager::ActionsManager(App& app) : Scope(app.engine.clock), app(app) {}

std::vector<ActionRecord> ActionsManager::parse(const std::string& text,
                                                const std::optional<std::string>& defaultTarget) const {
    ParsedActions parsed = parseActions(text, defaultTarget);
    // The whole text is printed once per faulty piece, so two bad pieces give two equal lines.
    for (int i = 0; i < parsed.syntaxErrors; ++i) app.engine.log.print("Syntax Error in Actions: {}", text);
    // A plain return would copy the records, since they are a member of a local and not a local
    // themselves.
    return std::move(parsed.records);
}

// An action without a target list aims at its own source. If the source has no id either, the
// record has no targets and never does anything.
void ActionsManager::addActions(SceneItem& source, const std::string& actions) {
    for (ActionRecord& record : parse(actions, source.pId)) pActions.push_back({&source, std::move(record)});
}

void ActionsManager::addSequences(const XmlNode& sequences) {
    for (const XmlNode& element : sequences.children("sequence")) addSequence(element);
}

void ActionsManager::addSequence(const XmlNode& element) {
    std::vector<SequenceTask> tasks;
    for (const XmlNode& task : element.children("task")) tasks.push_back(createTask(task));
    // A sequence without tasks is ignored, and an earlier one with the same id stays.
    if (tasks.empty()) return;
    const std::string id = element.text("id");
    // Scope is a private base, so the conversion has to happen inside this class; the map's
    // construction code could not do it.
    Scope& scope = *this;
    // try_emplace keeps an existing entry, so without the erase the first sequence of an id would
    // win instead of the last.
    pSequences.erase(id);
    pSequences.try_emplace(id, scope, app.engine.log, std::move(tasks), element.number("loop", 1));
}

SequenceTask ActionsManager::createTask(const XmlNode& element) {
    const auto text = element.attribute("actions");
    // The exact text "pause" gives a default task, whatever time the element states.
    if (text == "pause") return {};
    // The text is parsed once, here, so syntax errors are logged while the scene is built and not
    // at each run. There is no default target: a task's action without a target list does nothing.
    return {.pTime = millisOf(element.number("time")).value_or(0ms),
            .pActions = [this, records = text ? parse(*text, std::nullopt) : std::vector<ActionRecord>{}] {
                for (const ActionRecord& record : records) processEvent(record);
            }};
}

void ActionsManager::enableActions() {
    // One listener for each event of a source runs its actions in order. An action that leaves the scene silences
    // the listeners, and the actions after it must still run.
    std::set<std::pair<const SceneItem*, std::string_view>> heard;
    // The set keeps views into the records of pActions, which must not change during this loop.
    // For the bindings tap, touch, tap of one source, the first tap gathers both taps, touch gets
    // its own listener, and the last tap is skipped.
    for (const Binding& action : pActions) {
        if (!heard.emplace(action.source, action.record.event).second) continue;
        std::vector<ActionRecord> records;
        for (const Binding& other : pActions) {
            if (other.source == action.source && other.record.event == action.record.event) {
                records.push_back(other.record);
            }
        }
        listen(*action.source, std::move(records));
    }
}

// The records must not be empty and must share one event, as enableActions ensures.
void ActionsManager::listen(SceneItem& source, std::vector<ActionRecord> records) {
    if (!source.pDisplayGroup) return;
    DisplayObject& object = *source.pDisplayGroup;
    // Copied before the records are moved into the lambda below.
    const std::string event = records.front().event;
    const auto run = [this, records = std::move(records)] {
        for (const ActionRecord& record : records) processEvent(record);
    };
    const auto consume = [run](const auto& /*input*/) {
        run();
        return true;
    };
    if (event == "touch") {
        object.onTouch(*this, consume);
    } else if (event == "tap") {
        object.onTap(*this, consume);
    } else {
        // This listener hears every named event sent to the object, so it has to compare the name
        // itself.
        object.addEventListener(*this, [run, event](const Event& sent) {
            if (sent.name == event) run();
        });
    }
}

// Sequences are not touched and go on playing.
void ActionsManager::disableActions() {
    for (const Binding& action : pActions) {
        if (action.source->pDisplayGroup) action.source->pDisplayGroup->clearListeners();
    }
}

// Targets are looked up at each run, so an action may name an item added after it. An unknown id
// still runs the callback, with a null target.
void ActionsManager::processEvent(const ActionRecord& record) {
    for (const std::string& id : record.affected) runCallback({app, *this, record, getItemById(id)});
}

// The first item added wins when two share an id; an item without an id is never found.
SceneItem* ActionsManager::getItemById(std::string_view id) const {
    const auto found = std::ranges::find_if(pItems, [id](const SceneItem* item) { return item->pId == id; });
    return found == pItems.end() ? nullptr : *found;
}

// The pointer stays good while other sequences are added, because a map does not move its entries.
Sequence* ActionsManager::findSequence(const std::string& id) {
    const auto found = pSequences.find(id);
    if (found != pSequences.end()) return &found->second;
    app.engine.log.print("Sequence doesn't exist\t{}", id);
    return nullptr;
}

void ActionsManager::playSequence(const std::string& id) {
    if (Sequence* sequence = findSequence(id)) sequence->play();
}

void ActionsManager::stopSequence(const std::string& id) {
    if (Sequence* sequence = findSequence(id)) sequence->stop();
}

void ActionsManager::stopAllSequences() {
    for (auto& [id, sequence] : pSequences) sequence.stop();
}

void ActionsManager::destroy() {
    // The sequences themselves stay until the manager is freed: one of them may be calling.
    close();
    pItems.clear();
    pActions.clear();
}

} // namespace pimbella

#include "core/booksystem/actionsmanager.hpp"

#include "core/app.hpp"
#include "core/booksystem/actioncallbacks.hpp"
#include "core/booksystem/itembuilder.hpp"

namespace pimbella {

ActionsManager::ActionsManager(App& app) : Scope(app.engine.clock), app(app) {}

std::vector<ActionRecord> ActionsManager::parse(const std::string& text,
                                                const std::optional<std::string>& defaultTarget) const {
    ParsedActions parsed = parseActions(text, defaultTarget);
    for (int i = 0; i < parsed.syntaxErrors; ++i) app.engine.log.print("Syntax Error in Actions: {}", text);
    return std::move(parsed.records);
}

void ActionsManager::addActions(SceneItem& source, const std::string& actions) {
    for (ActionRecord& record : parse(actions, source.pId)) pActions.push_back({&source, std::move(record)});
}

void ActionsManager::addSequences(const XmlNode& sequences) {
    for (const XmlNode& element : sequences.children("sequence")) addSequence(element);
}

void ActionsManager::addSequence(const XmlNode& element) {
    std::vector<SequenceTask> tasks;
    for (const XmlNode& task : element.children("task")) tasks.push_back(createTask(task));
    if (tasks.empty()) return;
    const std::string id = element.text("id");
    Scope& scope = *this;
    pSequences.erase(id);
    pSequences.try_emplace(id, scope, app.engine.log, std::move(tasks), element.number("loop", 1));
}

SequenceTask ActionsManager::createTask(const XmlNode& element) {
    const auto text = element.attribute("actions");
    if (text == "pause") return {};
    return {.pTime = millisOf(element.number("time")).value_or(0ms),
            .pActions = [this, records = text ? parse(*text, std::nullopt) : std::vector<ActionRecord>{}] {
                for (const ActionRecord& record : records) processEvent(record);
            }};
}

void ActionsManager::enableActions() {
    for (const Binding& action : pActions) listen(*action.source, action.record);
}

void ActionsManager::listen(SceneItem& source, const ActionRecord& record) {
    if (!source.pDisplayGroup) return;
    const auto consume = [this, record](const auto& /*input*/) {
        processEvent(record);
        return true;
    };
    if (record.event == "touch") {
        source.pDisplayGroup->onTouch(*this, consume);
    } else if (record.event == "tap") {
        source.pDisplayGroup->onTap(*this, consume);
    } else {
        source.onEvent.connect(*this, [this, record](std::string_view event) {
            if (event == record.event) processEvent(record);
        });
    }
}

void ActionsManager::disableActions() {
    for (const Binding& action : pActions) {
        action.source->onEvent.clear();
        if (action.source->pDisplayGroup) action.source->pDisplayGroup->clearListeners();
    }
}

void ActionsManager::processEvent(const ActionRecord& record) {
    for (const std::string& id : record.affected) {
        if (!closed()) runCallback({app, *this, record, getItemById(id)});
    }
}

SceneItem* ActionsManager::getItemById(std::string_view id) const {
    const auto found = std::ranges::find_if(pItems, [id](const SceneItem* item) { return item->pId == id; });
    return found == pItems.end() ? nullptr : *found;
}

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

#pragma once

#include "core/booksystem/actionstring.hpp"
#include "core/booksystem/sceneitems/sceneitem.hpp"
#include "core/booksystem/sequence.hpp"

namespace pimbella {

/// Brings a book scene's `actions` attributes and timed sequences to life. It is filled while the scene is built,
/// and answers events from `enableActions` on.
class ActionsManager : public ActionRegistry, private Scope {
public:
    explicit ActionsManager(App& app);

    void addItem(SceneItem& item) override { pItems.push_back(&item); }
    void addActions(SceneItem& source, const std::string& actions) override;
    void addSequences(const XmlNode& sequences);

    void enableActions();

    /// Silences every source of an action, its own listeners included.
    void disableActions();

    /// Runs the record's callback once for each of its targets.
    void processEvent(const ActionRecord& record);

    SceneItem* getItemById(std::string_view id) const;

    void playSequence(const std::string& id);
    void stopSequence(const std::string& id);
    void stopAllSequences();

    /// What the actions start that goes on by itself, such as a voice-over sequence, belongs to this, and ends with
    /// the visit of the scene.
    Owner& owner() { return *this; }

    /// Cancels every pending wait of the sequences and forgets the targets and the actions. The actions that are
    /// running still finish, without targets: a sound that they play still plays.
    void destroy();

private:
    struct Binding {
        SceneItem* source;
        ActionRecord record;
    };

    std::vector<ActionRecord> parse(const std::string& text, const std::optional<std::string>& defaultTarget) const;
    void addSequence(const XmlNode& element);
    SequenceTask createTask(const XmlNode& element);
    Sequence* findSequence(const std::string& id);
    void listen(SceneItem& source, std::vector<ActionRecord> records);

    App& app;
    std::vector<SceneItem*> pItems;
    std::vector<Binding> pActions;
    std::map<std::string, Sequence> pSequences;
};

} // namespace pimbella

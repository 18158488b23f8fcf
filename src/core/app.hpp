#pragma once

#include "core/booksystem/bookmanager.hpp"
#include "core/config.hpp"
#include "core/countryinfomanager.hpp"
#include "core/designarea.hpp"
#include "core/libs/localize.hpp"
#include "core/libs/navigationbuttons/backbutton.hpp"
#include "core/libs/navigationbuttons/devicenavigationbuttonsmanager.hpp"
#include "core/scenenames.hpp"
#include "core/soundmanager.hpp"
#include "core/usersmanagement/progressmanager.hpp"

#include <typeindex>

namespace pimbella {

class SceneItem;
struct ItemSetup;

struct AppSettings {
    EngineSettings engine;
    std::optional<std::string> developerDeviceId; ///< On this device the splashes are skipped.
    std::optional<std::string> privacyPolicy;     ///< The page's address; by default the one among the resources.
    std::optional<std::string> startScene;        ///< For content makers: the scene to open instead of the first one.
    bool debug = false;
};

/// Which welcome prompts have been heard in this run.
struct SoundInstructions {
    bool mainmenu = false;
    bool worldmap = false;
};

enum class AddToHistory : bool { No, Yes };

/// The engine, the shared services and everything else that lasts for one run. Every scene is handed it.
class App {
public:
    using ItemFactory = std::function<std::unique_ptr<SceneItem>(const ItemSetup&)>;

    /// Touches no file: `startUp` brings the services to life, in order.
    explicit App(AppSettings settings);
    App(const App&) = delete;
    App& operator=(const App&) = delete;
    ~App();

    /// Every change of scene goes through here: it feeds the back button's history and keeps that button and the
    /// side bars on top.
    void gotoScene(const std::string& name, const SceneOptions& options = {.fade = kSceneFade},
                   AddToHistory addToHistory = AddToHistory::Yes);

    /// The overlay's name while one is open, else the scene's.
    std::string getCurrentSceneName() const;

    void analyticsLog(std::string_view name, const Json& params);

    /// `T` is built as `T(app, setup)`.
    template <class T>
    void defineScene(const std::string& name) {
        engine.scenes.define(name, [this](const SceneSetup& setup) { return std::make_unique<T>(*this, setup); });
    }

    /// What an activity keeps from one visit to the next, built on first use as `T(app)` or `T()`.
    template <class T>
    T& runState() {
        std::shared_ptr<void>& state = runStates[typeid(T)];
        if (!state) {
            if constexpr (std::is_aggregate_v<T> || !std::is_constructible_v<T, App&>) {
                state = std::make_shared<T>();
            } else {
                state = std::make_shared<T>(*this);
            }
            runStateOrder.emplace_back(typeid(T));
        }
        return *static_cast<T*>(state.get());
    }

    const AppSettings settings;
    Engine engine;
    DeviceNavigationManager navigation{*this};
    Config gConfig{engine.files, engine.device};
    Localize _{engine.files, gConfig};
    SoundManager gSoundManager{engine.audio, gConfig};
    ProgressManager gProgressManager{engine.files};
    BookManager gBookManager{*this};
    const float gWideScreenCorrection = wideScreenCorrection(engine.screen.size());
    Handle<BackButton> gBackButton;
    Handle<Rect> gRect1; ///< The side bars, on screens wider than the design area.
    Handle<Rect> gRect2;
    SoundInstructions gSoundInstructions;
    CountryInfoManager gCountryInfoManager{_};
    std::string gSelectedCountry;

    /// The games that a layout can name in "gamemodule".
    std::map<std::string, ItemFactory> gameModules;

    /// Removed at the next change of scene.
    std::vector<Handle<DisplayObject>> trackedSpineObjects;

private:
    std::map<std::type_index, std::shared_ptr<void>> runStates;
    std::vector<std::type_index> runStateOrder;
};

} // namespace pimbella

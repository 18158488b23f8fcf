#pragma once

#include "core/booksystem/scenelayer.hpp"

namespace pimbella::dressup {

/// The model's item ids that an expression chooses from. Only the eyes change what is shown.
struct ModelExpression {
    std::vector<std::string> eyes;
    std::vector<std::string> lips;
    std::vector<std::string> eyebrows;
    Millis time = 0ms;
};

/// The model's expressions. She blinks by herself, and a timed expression always runs its course.
class Face {
public:
    enum class Lasting : bool { No, Yes };

    /// Its timers end with `timers`.
    Face(SceneLayer& model, Scope& timers);

    /// Ignored while a timed expression shows. One that is not lasting returns to "normal" after its time.
    void setModelExpression(const std::string& id, Lasting lasting = Lasting::No);

private:
    void showEyes(const std::string& id);

    SceneLayer& model;
    std::map<std::string, ModelExpression> pExpressions;
    Timer expressionTimer;
};

} // namespace pimbella::dressup

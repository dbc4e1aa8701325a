#pragma once

#include "runtime/EventRoutines.h"

#include <string>

class SceneIG;

// A numeric parameter of a condition or action, evaluated with EvaluateExpression when it is first
// asked for. The routines ask once per candidate or target; the text is evaluated again only when
// its value can differ from the last one, so the results are those of evaluating every time:
// a random draw is made for each ask, and, in an action, object values are read again after each
// target was changed. Nothing is evaluated when nothing asks.
class ParameterValue {
public:
    enum class Use { Condition, Action };

    ParameterValue(const std::string& text, SceneIG& scene, const PickedList* context, Use use);

    double Get() {
        if (!m_evaluated || m_everyTime) Evaluate();
        return m_value;
    }
    // Whether each ask evaluates the text again.
    bool EveryTime() const { return m_everyTime; }
    const std::string& Text() const { return m_text; }

private:
    void Evaluate();

    const std::string& m_text;   // not owned; a parameter of the scene's events
    SceneIG& m_scene;
    const PickedList* m_context;   // not owned; the event's picked list or null
    bool m_everyTime;
    bool m_evaluated = false;
    double m_value = 0;
};

// Whether a value is the expression library's error value, the mark of a text that did not parse.
bool IsErrorValue(double value);

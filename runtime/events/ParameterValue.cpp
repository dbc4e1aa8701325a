#include "runtime/events/ParameterValue.h"

#include "mathparser/MathExpression.h"
#include "runtime/ExpressionEvaluation.h"

namespace {

// Conditions change nothing, so only random draws differ between two evaluations; actions change
// the objects that object values read.
bool ValueCanDiffer(const std::string& text, ParameterValue::Use use) {
    if (text.find("random") != std::string::npos) return true;
    return use == ParameterValue::Use::Action && text.find("OBJ(") != std::string::npos;
}

}  // namespace

ParameterValue::ParameterValue(const std::string& text, SceneIG& scene, const PickedList* context, Use use)
    : m_text(text), m_scene(scene), m_context(context), m_everyTime(ValueCanDiffer(text, use)) {}

void ParameterValue::Evaluate() {
    m_value = EvaluateExpression(m_text, m_scene, m_context);
    m_evaluated = true;
}

bool IsErrorValue(double value) {
    return value == MathExpression::kErrorValue;
}

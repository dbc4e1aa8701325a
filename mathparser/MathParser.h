#pragma once

#include <cstddef>
#include <string>

#include "mathparser/MathOperator.h"

class MathExpression;
class MathVariable;
class MathFunction;

// Builds the tree of a text by the fixed sequence of rewriting and splitting steps that defines
// the grammar. MathFastReader reads the common texts in one pass and must agree with it.
class MathParser {
public:
    MathParser(int variableCount, MathVariable* const* variables, int functionCount, MathFunction* const* functions);

    // Parses into `node`, a bare Error node. False when the tree would be deeper than
    // MathExpression::kMaxDepth; `node` then holds whatever was built.
    bool ParseSteps(MathExpression& node, const std::string& text);
    // Value of the number at the start of `text` (digits, point, digits); false when it is beyond
    // the double range.
    static bool NumberValue(const char* text, std::size_t length, double& value);

private:
    void Steps(MathExpression& node, std::string text, int depth);
    MathExpression* StepsChild(const std::string& text, int depth);
    void Split(MathExpression& node, MathOperator op, const std::string& text, int k, int depth);
    void InsertMarkers(std::string& text) const;
    void WrapCalls(std::string& text) const;
    bool FunctionCall(MathExpression& node, const std::string& text, int depth);

    int m_variableCount;
    MathVariable* const* m_variables;
    int m_functionCount;
    MathFunction* const* m_functions;
    bool m_tooDeep = false;
};

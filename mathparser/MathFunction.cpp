/*
 * Defines callable functions, backed either by a native routine or by an expression with its
 * argument variables. An expression function owns a copy of its body but only points to its
 * variables, and keeps one saved slot per argument. Applying a function to an argument tree yields
 * a new compiled call node that points back to the function, which must therefore stay alive and
 * in place as long as the call is used.
 */
#include "mathparser/MathFunction.h"

#include "mathparser/MathVariable.h"

MathFunction::MathFunction() = default;

MathFunction::MathFunction(NativeRoutine routine) : kind(kNative), native(routine), argumentCount(1) {}

MathFunction::MathFunction(const MathExpression& expression, int count, MathVariable* const* variables)
    : kind(kExpression), body(expression), argumentCount(count > 0 ? count : 0) {
    // A negative count has become 0 by now. With a null array the argument slots still exist but
    // stay null.
    if (argumentCount > 0) {
        arguments.assign(static_cast<std::size_t>(argumentCount), nullptr);
        for (int i = 0; variables != nullptr && i < argumentCount; ++i) {
            arguments[i] = variables[i];
        }
        saved.assign(static_cast<std::size_t>(argumentCount), 0.0);
    }
}

// The address of the parameter is enough, since the pointer is copied out before this constructor
// returns.
MathFunction::MathFunction(const MathExpression& expression, MathVariable* argument)
    : MathFunction(expression, 1, &argument) {}

// The copy shares the variables but gets its own saved slots. Calls inside the body keep their
// function pointer, so a recursive body still calls the original.
MathFunction::MathFunction(const MathFunction& other)
    : kind(other.kind), native(other.native), body(other.body), argumentCount(other.argumentCount), name(other.name) {
    if (!other.arguments.empty() && argumentCount != 0) {
        arguments = other.arguments;
        arguments.resize(static_cast<std::size_t>(argumentCount), nullptr);
        saved.assign(static_cast<std::size_t>(argumentCount), 0.0);
    }
}

MathFunction& MathFunction::operator=(const MathFunction& other) {
    // Without this test, clearing the arguments below would empty the source too.
    if (this == &other) {
        return *this;
    }
    kind = other.kind;
    body = other.body;
    native = other.native;
    name = other.name;
    arguments.clear();
    saved.clear();
    argumentCount = other.argumentCount;
    if (kind == kExpression && argumentCount > 0) {
        arguments = other.arguments;
        arguments.resize(static_cast<std::size_t>(argumentCount), nullptr);
        saved.assign(static_cast<std::size_t>(argumentCount), 0.0);
    }
    return *this;
}

void MathFunction::SetName(const char* text) {
    name = text != nullptr ? text : "";
}

bool MathFunction::operator==(const MathFunction& other) const {
    if (kind != other.kind) {
        return false;
    }
    // Two error functions are equal whatever their names.
    if (kind == kErrorKind) {
        return true;
    }
    if (kind == kNative) {
        return native == other.native && name == other.name;
    }
    // Bodies are compared with !=, which asks for the same variable objects, while the arguments
    // below go by the variables' own equality.
    if (body != other.body || name != other.name || argumentCount != other.argumentCount) {
        return false;
    }
    for (std::int32_t i = 0; i < argumentCount; ++i) {
        // A position beyond the stored arguments reads as null; two nulls match, and a null never
        // matches a variable.
        const MathVariable* a = i < static_cast<std::int32_t>(arguments.size()) ? arguments[i] : nullptr;
        const MathVariable* b = i < static_cast<std::int32_t>(other.arguments.size()) ? other.arguments[i] : nullptr;
        if (a == nullptr || b == nullptr ? a != b : !(*a == *b)) {
            return false;
        }
    }
    return true;
}

// A call taking another number of values than the function's arguments would read beside the
// stack: it is an Error node from the start.
MathExpression MathFunction::operator()(const MathExpression& argument) {
    MathExpression call(MathExpression::Bare{});
    // A two-argument function accepts List(1, 2), which counts 2, but a single number leaves the
    // node an Error.
    if (MathExpression::CountValues(&argument) == argumentCount) {
        call.op = MathOperator::UserFunction;
        call.function = this;
        call.right = MathExpression::CopyTree(argument);
    }
    call.Compile();
    return call;
}

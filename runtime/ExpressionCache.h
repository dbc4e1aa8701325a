#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "mathparser/MathExpression.h"

// A number the substitution writes into a parameter, before it becomes text.
struct SubstitutedValue {
    enum class Kind : std::uint8_t { Zero, Real, Integer };
    Kind kind = Kind::Zero;
    float real = 0;
    long long integer = 0;

    // Same bits write the same text (-0 and 0 do not).
    bool operator==(const SubstitutedValue& o) const {
        return kind == o.kind && integer == o.integer && std::memcmp(&real, &o.real, sizeof real) == 0;
    }
};

// One object or special value the substitution of a parameter read, and what it read.
struct ValueRead {
    bool object = true;
    std::string name;
    std::string inner;            // property or argument
    int what = 0;                 // the property or special value, decoded once
    SubstitutedValue value;
    int objectIndex = -1;         // first live object of the name, valid for objectsGeneration
    std::uint64_t objectsGeneration = 0;
};

// A parameter whose placeholders all stand as whole operands, compiled once with one cell per
// value it reads: a cell holds the number the parser would read back from the written value.
struct CompiledParameter {
    std::vector<std::size_t> spanBegin;      // each placeholder's span in the memo's text, in reading order
    std::vector<std::size_t> spanEnd;
    std::unique_ptr<double[]> cells;         // fixed addresses: the program reads them
    MathExpression expression;
    bool filled = false;                     // the cells hold the values of `reads`
};

// The last evaluation of one parameter text: the values it read and its result. When every value
// reads the same again, the substitution would write the same text, so the result stands.
struct ParameterMemo {
    std::string text;
    bool replayable = false;                 // `reads` and `value` are those of the last evaluation
    bool compileTried = false;
    bool alwaysError = false;                // the text gives the error value whatever it reads
    std::vector<ValueRead> reads;
    double value = 0;
    std::unique_ptr<CompiledParameter> compiled;
};

// Caches of the numeric parameters of a running scene: values by the text the parser reads (the
// parser gets no variables, so a text always has the same value), and the last evaluation of each
// parameter text, found by the text's address (in a small table of recent addresses first) and
// checked against its content, with the compiled form of the parameter when it has one. Both are
// bounded: past the limit they start again empty.
class ExpressionCache {
public:
    static constexpr std::size_t kLimit = 8192;

    ExpressionCache() = default;
    // The memos move with their table; the one moved from keeps no pointer to them.
    ExpressionCache(ExpressionCache&& other) noexcept
        : m_values(std::move(other.m_values)), m_memos(std::move(other.m_memos)) {
        TakeRecent(other);
    }
    ExpressionCache& operator=(ExpressionCache&& other) noexcept {
        if (this != &other) {
            m_values = std::move(other.m_values);
            m_memos = std::move(other.m_memos);
            TakeRecent(other);
        }
        return *this;
    }

    bool FindValue(const std::string& text, double& value) const {
        const auto found = m_values.find(text);
        if (found == m_values.end()) return false;
        value = found->second;
        return true;
    }
    void StoreValue(const std::string& text, double value) {
        if (m_values.size() >= kLimit) m_values.clear();
        m_values.emplace(text, value);
    }

    // The memo of this parameter text, or null.
    ParameterMemo* FindMemo(const std::string& text, bool withPicked) {
        const std::uintptr_t key = Key(text, withPicked);
        Recent& recent = m_recent[Slot(key)];
        ParameterMemo* memo = recent.key == key ? recent.memo : nullptr;
        if (memo == nullptr) {
            const auto found = m_memos.find(key);
            if (found == m_memos.end()) return nullptr;
            memo = &found->second;
            recent = Recent{key, memo};
        }
        return memo->text == text ? memo : nullptr;
    }
    // A fresh memo for this parameter text, replacing any other at its address.
    ParameterMemo& NewMemo(const std::string& text, bool withPicked) {
        if (m_memos.size() >= kLimit) {
            m_memos.clear();
            for (Recent& recent : m_recent) recent = Recent();
        }
        const std::uintptr_t key = Key(text, withPicked);
        ParameterMemo& memo = m_memos[key];
        m_recent[Slot(key)] = Recent{key, &memo};
        memo.text = text;
        memo.replayable = false;
        memo.compileTried = false;
        memo.alwaysError = false;
        memo.reads.clear();
        memo.compiled.reset();
        return memo;
    }

    // Whether this parameter text is evaluated through its compiled form, or known to give the
    // error value (for tests).
    bool IsCompiled(const std::string& text, bool withPicked) {
        const ParameterMemo* memo = FindMemo(text, withPicked);
        return memo != nullptr && memo->compiled != nullptr;
    }
    bool IsAlwaysError(const std::string& text, bool withPicked) {
        const ParameterMemo* memo = FindMemo(text, withPicked);
        return memo != nullptr && memo->alwaysError;
    }

    void Clear() {
        m_values.clear();
        m_memos.clear();
        for (Recent& recent : m_recent) recent = Recent();
    }

private:
    // A text evaluated both with and without picked objects has a memo for each way (a string's
    // address is even).
    static std::uintptr_t Key(const std::string& text, bool withPicked) {
        return reinterpret_cast<std::uintptr_t>(&text) | (withPicked ? 1 : 0);
    }

    void TakeRecent(ExpressionCache& other) {
        for (std::size_t i = 0; i < kRecentSlots; ++i) {
            m_recent[i] = other.m_recent[i];
            other.m_recent[i] = Recent();
        }
        other.m_values.clear();
        other.m_memos.clear();
    }

    // Where a key's memo is looked for first: the table's look-up divides by its bucket count,
    // which costs more than the rest of a compiled parameter's evaluation.
    static std::size_t Slot(std::uintptr_t key) { return (key >> 3) % kRecentSlots; }

    struct Recent {
        std::uintptr_t key = 0;
        ParameterMemo* memo = nullptr;   // an element of m_memos, whose addresses stay until cleared
    };
    static constexpr std::size_t kRecentSlots = 256;

    std::unordered_map<std::string, double> m_values;
    std::unordered_map<std::uintptr_t, ParameterMemo> m_memos;
    Recent m_recent[kRecentSlots];
};

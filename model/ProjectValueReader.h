#pragma once

#include "model/FloatNarrowing.h"
#include "model/NumberText.h"
#include "model/ProjectWarning.h"
#include "model/XmlText.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

// Turns raw attribute values of a project file into the game's fields: decoded from the file's
// encoding and XML escapes into UTF-8, numbers read leniently. A raw value is a view without data
// when the attribute is missing, told from an empty value; a missing value logs its warning, or
// queues it when the caller logs only once the whole file has been read. Each reader leaves its
// target as it was when the value is missing, after the warning.
class ProjectValueReader {
public:
    // `queued` is null to log each warning at once; otherwise it is not owned and outlives the reader.
    explicit ProjectValueReader(bool windows1252, std::vector<ProjectWarning>* queued = nullptr)
        : m_windows1252(windows1252), m_queued(queued) {}

    static bool Has(std::string_view raw) { return raw.data() != nullptr; }

    void Warn(ProjectWarning warning) {
        if (m_queued)
            m_queued->push_back(warning);
        else
            LogProjectWarning(warning);
    }

    void Decode(std::string_view raw, std::string& target) { DecodeAttribute(raw, m_windows1252, target); }

    // The value as plain text for numbers and flags, which only an escape could disguise.
    std::string_view Plain(std::string_view raw) {
        if (raw.find('&') == std::string_view::npos) return raw;
        Decode(raw, m_scratch);
        return m_scratch;
    }

    void Text(std::string_view raw, std::string& target, ProjectWarning missing) {
        if (Has(raw))
            Decode(raw, target);
        else
            Warn(missing);
    }

    // The leading integer of the text; a text without one leaves the target as it was.
    void Int(std::string_view raw, int& target, ProjectWarning missing) {
        if (Has(raw))
            ParseInt(Plain(raw), target);
        else
            Warn(missing);
    }

    void Float(std::string_view raw, float& target, ProjectWarning missing) {
        if (Has(raw)) {
            double value = target;
            if (ParseDouble(Plain(raw), value)) target = NarrowToFloat(value);
        } else {
            Warn(missing);
        }
    }

    // One component of a scene's background colour: kept in 0..255 as the comment dialog shows a
    // row's colour, so that what is saved reads back the same.
    void SceneColour(std::string_view raw, unsigned& target) {
        int value = static_cast<int>(std::min(target, 255u));
        Int(raw, value, ProjectWarning::kNoSceneColour);
        target = static_cast<unsigned>(std::clamp(value, 0, 255));
    }

    bool IsTrue(std::string_view raw) { return Plain(raw) == "true"; }
    bool IsNotFalse(std::string_view raw) { return Plain(raw) != "false"; }
    // A condition or action is local unless its "loc" is there and says "false".
    bool IsLocal(std::string_view loc) { return !Has(loc) || IsNotFalse(loc); }

    // A part of the version that saved the file; 0 when missing or not a number.
    int VersionNumber(std::string_view raw) {
        int value = 0;
        if (Has(raw)) ParseInt(Plain(raw), value);
        return value;
    }

private:
    const bool m_windows1252;
    std::vector<ProjectWarning>* const m_queued;
    std::string m_scratch;
};

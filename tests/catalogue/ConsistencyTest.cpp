// Cross-checks the catalogue's data files, built-in texts and icons against each other and against
// the runtime, whose routines are run to learn how many parameters each one reads.

#include "CatalogueFixture.h"
#include "EventsTestKit.h"

#include "catalogue/BuiltinEntry.h"
#include "catalogue/CatalogueFiles.h"
#include "catalogue/EventIconTable.h"
#include "catalogue/TranslateAction.h"
#include "catalogue/TranslateCondition.h"
#include "model/NumberText.h"
#include "model/StringTools.h"
#include "runtime/RoutineRegistry.h"
#include "runtime/events/EventRoutinesInstall.h"
#include "runtime/events/ParameterCountProbe.h"
#include "runtime/events/RoutineTables.h"

#include <SFML/Graphics/Image.hpp>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <set>

namespace {

// Codes the runtime runs but the catalogue does not offer, on purpose: "Plan" has no place in the
// choosers, and saved games that use it still run.
const std::set<std::string> kRuntimeOnlyConditions = {"Plan"};

bool RuntimeOnly(CatalogueSection section, const std::string& code) {
    return section == CatalogueSection::Conditions && kRuntimeOnlyConditions.count(code) != 0;
}

// Which parameters name objects is stated here, not learnt: a routine takes an object name as a
// plain text like any other, so running it cannot tell. The choose buttons and portee.dat are
// checked against this list; codes without object parameters are not listed.
struct ObjectParams {
    const char* code;
    std::vector<int> objects;
};

const ObjectParams kConditionObjects[] = {
    {"Collision", {0, 1}},  {"Animation", {0}}, {"Sprite", {0}},  {"Direction", {0}}, {"VarObjet", {0}},
    {"VarObjetDef", {0}},   {"Opacity", {0}},   {"Invisible", {0}}, {"Visible", {0}}, {"NbObjet", {0}},
    {"PosX", {0}},          {"PosY", {0}},      {"Arret", {0}},   {"Vitesse", {0}},   {"SourisSurObjet", {0}},
};

const ObjectParams kActionObjects[] = {
    {"MettreX", {0}},      {"MettreY", {0}},      {"ChangePlan", {0}},   {"ChangeSprite", {0}},
    {"ChangeDirection", {0}}, {"ChangeAnimation", {0}}, {"TourneVers", {0, 1}}, {"Opacity", {0}},
    {"Montre", {0}},       {"Cache", {0}},        {"AddForceXY", {0}},   {"AddForceAL", {0}},
    {"AddForceVers", {0, 1}}, {"Rebondir", {0, 1}}, {"Ecarter", {0, 1}},   {"FixCamera", {0}},
    {"Create", {0}},       {"Duplicate", {0}},    {"Delete", {0}},       {"ModVarObjet", {0}},
};

std::vector<int> ObjectParamsOf(CatalogueSection section, const std::string& code) {
    auto find = [&code](const auto& table) {
        for (const ObjectParams& row : table) {
            if (code == row.code) return row.objects;
        }
        return std::vector<int>();
    };
    return section == CatalogueSection::Actions ? find(kActionObjects) : find(kConditionObjects);
}

// What the runtime reads of each code, learnt from the routines themselves: every line of the
// condition and action tables is run once through a registry of its own, and the parameter count
// its routine asked ConditionCall::Find or ActionCall::Find for is its count.
class RuntimeCounts {
public:
    RuntimeCounts() { InstallEventRoutines(m_registry); }

    // Runs every routine once; a failure is reported for a routine that is not installed or that
    // asks for the parameters of the other side.
    void Learn();

    // The number of parameters the runtime reads for a code: its routine's count, 0 for the codes
    // the interpreter answers itself ("Toujours", "DepartScene", "Quit"), none for a code it does
    // not know.
    std::optional<std::size_t> Count(CatalogueSection section, const std::string& code) const {
        const std::map<std::string, std::size_t>& routines = Routines(section);
        const auto found = routines.find(code);
        if (found != routines.end()) return found->second;
        if (section == CatalogueSection::Actions) {
            if (m_registry.FindAction(code).form == ActionForm::Quit) return 0;
        } else {
            const ConditionForm form = m_registry.FindCondition(code).form;
            if (form == ConditionForm::Always || form == ConditionForm::SceneStart) return 0;
        }
        return std::nullopt;
    }

    // Every code of the section's tables with its routine's count.
    const std::map<std::string, std::size_t>& Routines(CatalogueSection section) const {
        return section == CatalogueSection::Actions ? m_actions : m_conditions;
    }

private:
    RoutineRegistry m_registry;
    std::map<std::string, std::size_t> m_conditions;
    std::map<std::string, std::size_t> m_actions;
};

void RuntimeCounts::Learn() {
    using Side = ParameterCountProbe::Side;
    // Longer than any routine's list (sentences name up to _PARAM7_), so each one gets past Find.
    // "0" is at once the name of the scene's object and model, a number, a channel and a file name.
    const events_kit::Params longList(8, "0");
    events_kit::EventsScene s;
    s.AddObject("0");
    s.AddModel("0");
    ParameterCountProbe probe;
    auto conditions = [&](const auto& table) {
        for (const ConditionEntry& line : table) {
            probe.Clear();
            s.picked.clear();
            s.Condition(line.code, longList);
            EXPECT_EQ(probe.Largest(Side::Action), 0u) << line.code << " reads action parameters";
            m_conditions[line.code] = probe.Largest(Side::Condition);
        }
    };
    auto actions = [&](const auto& table) {
        for (const ActionEntry& line : table) {
            probe.Clear();
            s.picked.clear();
            s.Action(line.code, longList);
            EXPECT_EQ(probe.Largest(Side::Condition), 0u) << line.code << " reads condition parameters";
            m_actions[line.code] = probe.Largest(Side::Action);
        }
    };
    conditions(kObjectConditions);
    conditions(kMotionConditions);
    conditions(kVariableConditions);
    conditions(kInputConditions);
    actions(kObjectPropertyActions);
    actions(kMovementActions);
    actions(kCreationActions);
    actions(kVariableActions);
    actions(kSoundActions);
    actions(kMouseTextSceneActions);
}

// Every disagreement between a section of reference.dat and the runtime, one sorted line each: an
// entry the runtime does not know, a count other than its routine's, a routine without an entry,
// a runtime-only code that is offered.
std::vector<std::string> CountMismatches(const CatalogueData& reference, CatalogueSection section,
                                         const RuntimeCounts& runtime) {
    std::vector<std::string> found;
    for (const auto& [code, entry] : reference.Codes(section)) {
        const std::optional<std::size_t> count = runtime.Count(section, code);
        const std::string* nbParam = entry.Get("nbParam");
        if (!count) {
            found.push_back(code + ": no routine");
        } else if (RuntimeOnly(section, code)) {
            found.push_back(code + ": offered, though runtime-only");
        } else if (nbParam == nullptr || *nbParam != FormatInt(static_cast<long long>(*count))) {
            found.push_back(code + ": nbParam " + (nbParam ? *nbParam : "missing") + ", the routine reads " +
                            FormatInt(static_cast<long long>(*count)));
        }
    }
    for (const auto& routine : runtime.Routines(section)) {
        const std::string& code = routine.first;
        if (reference.Find(section, code) == nullptr && !RuntimeOnly(section, code)) {
            found.push_back(code + ": no entry");
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

// The same for the built-in rows, which answer when the file does not. Not every code has one.
std::vector<std::string> BuiltinMismatches(CatalogueSection section, const RuntimeCounts& runtime) {
    const bool actions = section == CatalogueSection::Actions;
    const int rows = actions ? BuiltinActionCount() : BuiltinConditionCount();
    std::vector<std::string> found;
    for (int row = 0; row < rows; ++row) {
        const BuiltinEntry& builtin = actions ? BuiltinActionAt(row) : BuiltinConditionAt(row);
        const std::optional<std::size_t> count = runtime.Count(section, builtin.code);
        if (!count) {
            found.push_back(std::string(builtin.code) + ": no routine");
        } else if (static_cast<std::size_t>(builtin.count) != *count) {
            found.push_back(std::string(builtin.code) + ": count " + FormatInt(builtin.count) +
                            ", the routine reads " + FormatInt(static_cast<long long>(*count)));
        }
    }
    return found;
}

template <typename Map>
std::set<std::string> Keys(const Map& map) {
    std::set<std::string> keys;
    for (const auto& entry : map) {
        keys.insert(entry.first);
    }
    return keys;
}

std::set<std::string> IconCodes(IconFamily family) {
    std::set<std::string> codes;
    for (int i = 0; i < EventIconTable::RowCount(family); ++i) {
        if (const char* code = EventIconTable::Row(family, i).code) {
            codes.insert(code);
        }
    }
    return codes;
}

// A translator of either kind behind one face.
struct Questions {
    Questions(CatalogueSection section, const std::string& code, std::vector<std::string> params)
        : action(section == CatalogueSection::Actions ? new TranslateAction(code, params, true, false) : nullptr),
          condition(section == CatalogueSection::Conditions ? new TranslateCondition(code, params, true, false, false)
                                                            : nullptr) {}
    int NbParam() const { return action ? action->GetNbParam() : condition->GetNbParam(); }
    std::string Button(int i) const { return action ? action->GetParamButtonText(i) : condition->GetParamButtonText(i); }
    std::string Label(int i) const { return action ? action->GetParamLabel(i) : condition->GetParamLabel(i); }
    std::string Description() const { return action ? action->GetDescription() : condition->GetDescription(); }
    std::string Name() const { return action ? action->GetDisplayName() : condition->GetDisplayName(); }
    std::string Sentence() const { return action ? action->Translate() : condition->Translate(); }
    // The count, the description, then the caption and label of the first `count` parameters.
    std::vector<std::string> Answers(int count) const {
        std::vector<std::string> answers = {std::to_string(NbParam()), Description()};
        for (int i = 0; i < count; ++i) {
            answers.push_back(Button(i));
            answers.push_back(Label(i));
        }
        return answers;
    }

    std::unique_ptr<TranslateAction> action;
    std::unique_ptr<TranslateCondition> condition;
};

std::vector<std::string> SampleParams(int count, const std::string& op = "=") {
    std::vector<std::string> params;
    for (int i = 0; i < count; ++i) {
        params.push_back("P" + std::to_string(i));
    }
    if (count > 0) {
        params.back() = op;   // operators stand last
    }
    return params;
}

class Consistency : public CatalogueFixture {
protected:
    void SetUp() override {
        CatalogueFixture::SetUp();
        CatalogueFiles::SetDirectory(StageFolder());
        m_reference = CatalogueFiles::Reference();
        m_portee = CatalogueFiles::Portee();
        ASSERT_TRUE(Logged().empty()) << "the staged data files load";
        m_runtime.Learn();
    }

    std::shared_ptr<const CatalogueData> m_reference;
    std::shared_ptr<const CatalogueData> m_portee;
    RuntimeCounts m_runtime;
};

const CatalogueSection kSections[] = {CatalogueSection::Actions, CatalogueSection::Conditions};

IconFamily FamilyOf(CatalogueSection section) {
    return section == CatalogueSection::Actions ? IconFamily::Actions : IconFamily::Conditions;
}

TEST_F(Consistency, SameCodesEverywhere) {
    for (const CatalogueSection section : kSections) {
        const std::set<std::string> reference = Keys(m_reference->Codes(section));
        EXPECT_EQ(reference, Keys(m_portee->Codes(section)));
        EXPECT_EQ(reference, IconCodes(FamilyOf(section)));
    }
    EXPECT_EQ(m_reference->Codes(CatalogueSection::Actions).size(), 40u);
    EXPECT_EQ(m_reference->Codes(CatalogueSection::Conditions).size(), 27u);
}

// Each entry's code has a routine (or is the interpreter's own) that reads exactly nbParam
// parameters, each routine has an entry, and the built-in rows agree.
TEST_F(Consistency, CountsAreWhatTheRoutinesRead) {
    ASSERT_EQ(m_runtime.Routines(CatalogueSection::Conditions).size(), 26u);
    ASSERT_EQ(m_runtime.Routines(CatalogueSection::Actions).size(), 39u);
    for (const CatalogueSection section : kSections) {
        EXPECT_EQ(CountMismatches(*m_reference, section, m_runtime), std::vector<std::string>());
        EXPECT_EQ(BuiltinMismatches(section, m_runtime), std::vector<std::string>());
    }
    // Learnt, not restated: the modifying actions read a third parameter (the operator), the
    // window actions none, and the interpreter's own codes none.
    EXPECT_EQ(m_runtime.Count(CatalogueSection::Actions, "MettreY"), 3u);
    EXPECT_EQ(m_runtime.Count(CatalogueSection::Actions, "CacheSouris"), 0u);
    EXPECT_EQ(m_runtime.Count(CatalogueSection::Conditions, "Toujours"), 0u);
    EXPECT_FALSE(m_runtime.Count(CatalogueSection::Conditions, "Nope").has_value());
}

// The comparison bites: a copy of reference.dat with one count changed, one code renamed and the
// runtime-only code offered.
TEST_F(Consistency, ADataFileThatDisagreesWithTheRuntimeIsCaught) {
    struct Edit {
        const char* from;
        const char* to;
    };
    static const Edit kEdits[] = {
        {"<MettreX nbParam=\"3\"", "<MettreX nbParam=\"2\""},
        {"<Cache nbParam=", "<Cachee nbParam="},
        {"<Visible nbParam=", "<Plan nbParam=\"3\" /><Visible nbParam="},
    };
    std::string text = ReadFile(StageFolder() + "/reference.dat");
    for (const Edit& edit : kEdits) {
        const std::size_t at = text.find(edit.from);
        ASSERT_NE(at, std::string::npos) << edit.from;
        text.replace(at, std::string(edit.from).size(), edit.to);
    }
    CatalogueData broken;
    std::string why;
    ASSERT_TRUE(broken.Parse(text, why)) << why;
    const std::vector<std::string> actions = {"Cache: no entry", "Cachee: no routine",
                                              "MettreX: nbParam 2, the routine reads 3"};
    EXPECT_EQ(CountMismatches(broken, CatalogueSection::Actions, m_runtime), actions);
    EXPECT_EQ(CountMismatches(broken, CatalogueSection::Conditions, m_runtime),
              std::vector<std::string>{"Plan: offered, though runtime-only"});
}

TEST_F(Consistency, EveryEntryIsComplete) {
    for (const CatalogueSection section : kSections) {
        for (const auto& [code, entry] : m_reference->Codes(section)) {
            SCOPED_TRACE(code);
            const std::optional<std::size_t> runtimeCount = m_runtime.Count(section, code);
            ASSERT_TRUE(runtimeCount.has_value());
            const int count = static_cast<int>(*runtimeCount);
            const std::vector<int> objects = ObjectParamsOf(section, code);
            ASSERT_NE(entry.Get("nbParam"), nullptr);
            for (const char* attribute : {"nom", "desc"}) {
                ASSERT_NE(entry.Get(attribute), nullptr) << attribute;
                EXPECT_FALSE(entry.Get(attribute)->empty()) << attribute;
            }
            const std::vector<std::string> params = SampleParams(count);
            Questions questions(section, code, params);
            EXPECT_EQ(questions.NbParam(), count);
            std::vector<int> objectButtons;
            for (int i = 0; i < count; ++i) {
                const std::string index = std::to_string(i);
                EXPECT_NE(entry.Get("btParam" + index), nullptr) << i;
                EXPECT_NE(entry.Get("nomParam" + index), nullptr) << i;
                EXPECT_FALSE(questions.Label(i).empty()) << i;
                if (questions.Button(i) == "Choisir l'objet") {
                    objectButtons.push_back(i);
                }
            }
            EXPECT_EQ(objectButtons, objects) << "object buttons";

            std::vector<int> scope;
            if (const CatalogueEntry* portee = m_portee->Find(section, code)) {
                if (const std::string* value = portee->Get("ParamObjets")) {
                    SplitInts(scope, *value, ';');
                }
            }
            EXPECT_EQ(scope, objects) << "portee.dat";

            const std::string sentence = questions.Sentence();
            EXPECT_FALSE(sentence.empty());
            EXPECT_EQ(sentence.find("_PARAM"), std::string::npos);
            for (int i = 0; i < count; ++i) {
                const std::string& param = params[static_cast<std::size_t>(i)];
                if (param != "=" && !(code == "VarSceneDef" && i == 0)) {   // a parameter its routine ignores
                    EXPECT_NE(sentence.find(param), std::string::npos) << "the sentence shows parameter " << i;
                }
            }
        }
    }
    EXPECT_TRUE(Logged().empty()) << Logged().front().text;
}

TEST_F(Consistency, OnlyCreateAndDuplicateAddObjects) {
    for (const auto& [code, entry] : m_portee->Codes(CatalogueSection::Actions)) {
        const std::string* add = entry.Get("AddObjConcern");
        if (code == "Create" || code == "Duplicate") {
            ASSERT_NE(add, nullptr) << code;
            EXPECT_EQ(*add, "0");
        } else {
            EXPECT_EQ(add, nullptr) << code;
        }
    }
}

// The file repeats the built-in texts: with or without it, the editor shows the same thing.
TEST_F(Consistency, FileAgreesWithTheBuiltInTexts) {
    struct Side {
        CatalogueSection section;
        int (*count)();
        const BuiltinEntry& (*at)(int);
    };
    const Side sides[] = {{CatalogueSection::Actions, &BuiltinActionCount, &BuiltinActionAt},
                          {CatalogueSection::Conditions, &BuiltinConditionCount, &BuiltinConditionAt}};
    for (const Side& side : sides) {
        for (int row = 0; row < side.count(); ++row) {
            const BuiltinEntry& builtin = side.at(row);
            SCOPED_TRACE(builtin.code);
            for (const char* op : {"=", "+"}) {
                const std::vector<std::string> params = SampleParams(builtin.count, op);
                CatalogueFiles::SetDirectory(StageFolder());
                Questions withFile(side.section, builtin.code, params);
                const std::vector<std::string> fileAnswers = withFile.Answers(builtin.count);
                const std::string fileSentence = withFile.Sentence();
                const std::string fileName = withFile.Name();

                CatalogueFiles::SetDirectory(m_folder);   // no data files there
                {
                    wxLogNull quiet;
                    Questions builtIn(side.section, builtin.code, params);
                    EXPECT_EQ(fileAnswers, builtIn.Answers(builtin.count));
                    if (builtin.sentence != nullptr) {
                        EXPECT_EQ(fileSentence, builtIn.Sentence()) << op;
                    }
                    if (builtin.displayName != nullptr) {
                        EXPECT_EQ(fileName, builtIn.Name());
                    }
                }
            }
        }
    }
}

TEST_F(Consistency, DataFilesAreUtf8WithTheirDeclaration) {
    for (const char* name : {"reference.dat", "portee.dat"}) {
        const std::string text = ReadFile(StageFolder() + "/" + name);
        EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u) << name;
        EXPECT_TRUE(wxString::FromUTF8(text.data(), text.size()).utf8_string() == text) << name << " is valid UTF-8";
    }
}

// Every row has both pictures, of the right size, and every picture belongs to a row.
TEST_F(Consistency, IconFilesMatchTheTables) {
    const std::string res = StageFolder() + "/";
    for (const IconFamily family : {IconFamily::Actions, IconFamily::Conditions}) {
        std::set<std::string> expected;
        for (int i = 0; i < EventIconTable::RowCount(family); ++i) {
            const std::string stem = EventIconTable::Row(family, i).stem;
            for (const bool small : {true, false}) {
                const std::string path = EventIconTable::StemPath(family, stem, small);
                expected.insert(path);
                sf::Image image;
                ASSERT_TRUE(image.loadFromFile(res + path)) << path;
                const unsigned size = small ? 16 : 24;
                EXPECT_EQ(image.getSize(), sf::Vector2u(size, size)) << path;
            }
        }
        if (family == IconFamily::Actions) {
            // The action chooser's tree shows two pictures of its own from the same folder.
            for (const char* stem : {"uneaction", "scene"}) {
                expected.insert(EventIconTable::StemPath(family, stem, true));
                expected.insert(EventIconTable::StemPath(family, stem, false));
            }
        }
        const std::string folder = family == IconFamily::Actions ? "res/actions" : "res/conditions";
        std::set<std::string> present;
        for (const auto& file : std::filesystem::directory_iterator(res + folder)) {
            present.insert(folder + "/" + file.path().filename().string());
        }
        EXPECT_EQ(present, expected);
    }
}

}  // namespace

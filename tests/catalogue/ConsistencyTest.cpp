// Cross-checks the catalogue's data files, built-in texts and icons against each other and against
// the parameters the runtime's routines read.

#include "CatalogueFixture.h"

#include "catalogue/BuiltinEntry.h"
#include "catalogue/CatalogueFiles.h"
#include "catalogue/EventIconTable.h"
#include "catalogue/TranslateAction.h"
#include "catalogue/TranslateCondition.h"
#include "model/StringTools.h"

#include <SFML/Graphics/Image.hpp>

#include <filesystem>
#include <map>
#include <set>

namespace {

// What each runtime routine reads: its parameter count and the parameters that name objects.
// FIXME: derived by hand from the routines' parameter layouts until the runtime's registry of
// conditions and actions exists; then walk that registry instead of this table.
struct RoutineParams {
    const char* code;
    int count;
    std::vector<int> objects;
};

const RoutineParams kRuntimeConditions[] = {
    {"Collision", 2, {0, 1}},   {"Animation", 3, {0}}, {"Sprite", 3, {0}},      {"Direction", 3, {0}},
    {"Egal", 2, {}},            {"Toujours", 0, {}},   {"KeyPressed", 1, {}},   {"Timer", 2, {}},
    {"VarObjet", 4, {0}},       {"VarObjetDef", 2, {0}}, {"Plan", 3, {0}},      {"CameraX", 2, {}},
    {"CameraY", 2, {}},         {"SourisX", 2, {}},    {"SourisY", 2, {}},      {"SourisBouton", 1, {}},
    {"SourisSurObjet", 1, {0}}, {"Opacity", 3, {0}},   {"Invisible", 1, {0}},   {"Visible", 1, {0}},
    {"NbObjet", 3, {0}},        {"DepartScene", 0, {}},
    {"VarScene", 3, {}},
    {"VarSceneDef", 2, {}},     // reads the name from parameter 1 only
    {"PosX", 3, {0}},           {"PosY", 3, {0}},      {"Arret", 1, {0}},       {"Vitesse", 3, {0}},
};

const RoutineParams kRuntimeActions[] = {
    {"MettreX", 3, {0}},         {"MettreY", 3, {0}},         {"Duplicate", 1, {0}},       {"ChangeAnimation", 3, {0}},
    {"ChangeDirection", 3, {0}}, {"ChangeSprite", 3, {0}},    {"Rebondir", 2, {0, 1}},     {"Ecarter", 2, {0, 1}},
    {"Create", 3, {0}},          {"AddForceXY", 4, {0}},      {"AddForceAL", 4, {0}},      {"AddForceVers", 4, {0, 1}},
    {"Delete", 1, {0}},          {"ModVarObjet", 4, {0}},     {"ChangePlan", 3, {0}},      {"FixCamera", 5, {0}},
    {"CentreSouris", 0, {}},     {"CentreSourisX", 0, {}},    {"CentreSourisY", 0, {}},    {"CacheSouris", 0, {}},
    {"MontreSouris", 0, {}},     {"ResetTimer", 1, {}},       {"Opacity", 3, {0}},         {"Cache", 1, {0}},
    {"Montre", 1, {0}},          {"PlaySound", 1, {}},        {"PlaySoundCanal", 2, {}},   {"StopSoundCanal", 1, {}},
    {"PauseSoundCanal", 1, {}},  {"RePlaySoundCanal", 1, {}}, {"PlayMusic", 1, {}},        {"PlayMusicCanal", 2, {}},
    {"StopMusicCanal", 1, {}},   {"PauseMusicCanal", 1, {}},  {"RePlayMusicCanal", 1, {}}, {"Scene", 1, {}},
    {"Quit", 0, {}},             {"ModVarScene", 3, {}},      {"EcrireTexte", 5, {}},      {"TourneVers", 2, {0, 1}},
};

// Codes the runtime knows but the catalogue deliberately does not offer.
const std::set<std::string> kRuntimeOnly = {"Plan"};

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

std::map<std::string, const RoutineParams*> Runtime(CatalogueSection section) {
    std::map<std::string, const RoutineParams*> table;
    if (section == CatalogueSection::Actions) {
        for (const RoutineParams& r : kRuntimeActions) table[r.code] = &r;
    } else {
        for (const RoutineParams& r : kRuntimeConditions) {
            if (kRuntimeOnly.count(r.code) == 0) table[r.code] = &r;
        }
    }
    return table;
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
    }

    std::shared_ptr<const CatalogueData> m_reference;
    std::shared_ptr<const CatalogueData> m_portee;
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
        EXPECT_EQ(reference, Keys(Runtime(section)));
    }
    EXPECT_EQ(m_reference->Codes(CatalogueSection::Actions).size(), 40u);
    EXPECT_EQ(m_reference->Codes(CatalogueSection::Conditions).size(), 27u);
}

TEST_F(Consistency, EveryEntryIsCompleteAndMatchesItsRoutine) {
    for (const CatalogueSection section : kSections) {
        for (const auto& [code, routine] : Runtime(section)) {
            SCOPED_TRACE(code);
            const CatalogueEntry* entry = m_reference->Find(section, code);
            ASSERT_NE(entry, nullptr);
            ASSERT_NE(entry->Get("nbParam"), nullptr);
            for (const char* attribute : {"nom", "desc"}) {
                ASSERT_NE(entry->Get(attribute), nullptr) << attribute;
                EXPECT_FALSE(entry->Get(attribute)->empty()) << attribute;
            }
            const std::vector<std::string> params = SampleParams(routine->count);
            Questions questions(section, code, params);
            EXPECT_EQ(questions.NbParam(), routine->count);
            std::vector<int> objectButtons;
            for (int i = 0; i < routine->count; ++i) {
                const std::string index = std::to_string(i);
                EXPECT_NE(entry->Get("btParam" + index), nullptr) << i;
                EXPECT_NE(entry->Get("nomParam" + index), nullptr) << i;
                EXPECT_FALSE(questions.Label(i).empty()) << i;
                if (questions.Button(i) == "Choisir l'objet") {
                    objectButtons.push_back(i);
                }
            }
            EXPECT_EQ(objectButtons, routine->objects) << "object buttons";

            std::vector<int> scope;
            if (const CatalogueEntry* portee = m_portee->Find(section, code)) {
                if (const std::string* value = portee->Get("ParamObjets")) {
                    SplitInts(scope, *value, ';');
                }
            }
            EXPECT_EQ(scope, routine->objects) << "portee.dat";

            const std::string sentence = questions.Sentence();
            EXPECT_FALSE(sentence.empty());
            EXPECT_EQ(sentence.find("_PARAM"), std::string::npos);
            for (int i = 0; i < routine->count; ++i) {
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
                std::vector<std::string> fileAnswers = {std::to_string(withFile.NbParam()), withFile.Description()};
                for (int i = 0; i < builtin.count; ++i) {
                    fileAnswers.push_back(withFile.Button(i));
                    fileAnswers.push_back(withFile.Label(i));
                }
                const std::string fileSentence = withFile.Sentence();
                const std::string fileName = withFile.Name();

                CatalogueFiles::SetDirectory(m_folder);   // no data files there
                {
                    wxLogNull quiet;
                    Questions builtIn(side.section, builtin.code, params);
                    std::vector<std::string> builtInAnswers = {std::to_string(builtIn.NbParam()),
                                                               builtIn.Description()};
                    for (int i = 0; i < builtin.count; ++i) {
                        builtInAnswers.push_back(builtIn.Button(i));
                        builtInAnswers.push_back(builtIn.Label(i));
                    }
                    EXPECT_EQ(fileAnswers, builtInAnswers);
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

/*
 * Shows the stored settings in controls and writes them back on "Ok". The constructor builds the
 * window and then calls Load, which needs the controls to exist, on the global configuration or on
 * an empty one. The static converters turn stored text into control states and the answer back
 * into text. The swatches hold their colour as the panel background: Load sets it, a click changes
 * it and Save reads it, so nothing reaches the configuration before "Ok".
 */
#include "editor/dialogs/Preferences.h"

#include "editor/common/DialogService.h"
#include "editor/common/FitContent.h"
#include "editor/common/ResBitmap.h"
#include "textconv/TextConvert.h"

#include <wx/aui/framemanager.h>
#include <wx/aui/dockart.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/config.h>
#include <wx/memconf.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cctype>
#include <climits>

namespace {

// These paths are the stored format: with a changed spelling, Load no longer finds the values
// users already have and shows the defaults instead.
const char* const kGuideKey = "/Démarrage/Guide";
const char* const kUpdateKey = "/Démarrage/MAJ";
const char* const kWidthKey = "/Editeur de scènes/Largeur";
const char* const kHeightKey = "/Editeur de scènes/Hauteur";
const char* const kAutoRefreshKey = "/Editeur de scènes/RAuto";
const char* const kAnswerKey = "/Auto/TailleEditeurScene";
// The order is shared with m_swatches: entry i names the keys of swatch i, and Load and Save both
// rely on it.
const char* const kSwatchNames[4] = {"A1", "A2", "I1", "I2"};
const char* const kComponents[3] = {"R", "V", "B"};

// The key paths contain accented letters, so they are decoded explicitly as UTF-8 instead of by
// the current locale.
wxString Key(const char* utf8) { return wxString::FromUTF8(utf8); }
// Swatch 2 with component 1 gives "/Couleurs/I1V".
wxString ColourKey(int swatch, int component) {
    return wxS("/Couleurs/") + Key(kSwatchNames[swatch]) + Key(kComponents[component]);
}

}  // namespace

Preferences::Preferences(wxWindow* parent)
    : DialogBase(parent, TR("Préférences de Orvella"), wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxCLOSE_BOX) {
    SetClientSize(FromDIP(wxSize(467, 330)));
    // Two sets of flags are needed because a vertical box sizer does not accept vertical
    // alignment; the cells of horizontal rows use this one.
    const auto cell = wxSizerFlags().CentreVertical().Border(wxALL, 5);
    const auto stacked = wxSizerFlags().Border(wxALL, 5);   // in vertical boxes
    const auto named = [](const char* name) { return wxString::FromUTF8(name); };

    auto* outer = new wxFlexGridSizer(1, 0, 0);
    outer->AddGrowableCol(0);

    auto* band = new wxFlexGridSizer(2, 0, 0);
    band->AddGrowableCol(1);
    band->Add(new wxStaticBitmap(this, wxID_ANY, LoadResBitmap("res/wizard.png"), wxDefaultPosition, wxDefaultSize,
                                 wxBORDER_SUNKEN, named("ID_STATICBITMAP1")),
              wxSizerFlags().Centre());

    auto* block = new wxFlexGridSizer(2, 0, 0);
    block->AddGrowableCol(0);
    auto* left = new wxFlexGridSizer(1, 0, 0);
    left->AddGrowableCol(0);

    auto* start = new wxStaticBoxSizer(wxVERTICAL, this, TR("Démarrage"));
    m_guide = new wxCheckBox(start->GetStaticBox(), wxID_ANY, TR("Afficher le guide de démarrage"), wxDefaultPosition,
                             wxDefaultSize, 0, wxDefaultValidator, named("ID_CHECKBOX1"));
    m_updateCheck = new wxCheckBox(start->GetStaticBox(), wxID_ANY, TR("Vérification des mises à jour"),
                                   wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, named("ID_CHECKBOX4"));
    start->Add(m_guide, stacked);
    start->Add(m_updateCheck, stacked);
    left->Add(start, wxSizerFlags().Expand().Border(wxALL, 5));

    auto* sceneBox = new wxStaticBoxSizer(wxVERTICAL, this, TR("Editeur de scènes"));
    wxWindow* sceneParent = sceneBox->GetStaticBox();
    auto* sizeRow = new wxBoxSizer(wxHORIZONTAL);
    sizeRow->Add(new wxStaticText(sceneParent, wxID_ANY, TR("Taille de l'éditeur :"), wxDefaultPosition,
                                  wxDefaultSize, 0, named("ID_STATICTEXT1")), cell);
    m_width = new wxTextCtrl(sceneParent, wxID_ANY, wxS("800"), wxDefaultPosition, FromDIP(wxSize(42, 21)), 0,
                             wxDefaultValidator, named("ID_TEXTCTRL2"));
    sizeRow->Add(m_width, cell);
    sizeRow->Add(new wxStaticText(sceneParent, wxID_ANY, TR("x"), wxDefaultPosition, wxDefaultSize, 0,
                                  named("ID_STATICTEXT2")), cell);
    m_height = new wxTextCtrl(sceneParent, wxID_ANY, wxS("600"), wxDefaultPosition, FromDIP(wxSize(42, 21)), 0,
                              wxDefaultValidator, named("ID_TEXTCTRL1"));
    sizeRow->Add(m_height, cell);
    GrowToText(m_width, wxS("00000"));
    GrowToText(m_height, wxS("00000"));
    sceneBox->Add(sizeRow);
    m_autoRefresh = new wxCheckBox(sceneParent, wxID_ANY, TR("Rafraichissement automatique"), wxDefaultPosition,
                                   wxDefaultSize, 0, wxDefaultValidator, named("ID_CHECKBOX3"));
    sceneBox->Add(m_autoRefresh, stacked);
    left->Add(sceneBox, wxSizerFlags().Expand().Border(wxALL, 5));

    auto* theme = new wxStaticBoxSizer(wxVERTICAL, this, TR("Thème de couleurs"));
    wxWindow* themeParent = theme->GetStaticBox();
    // Window names only, listed by swatch index: swatch 0 is ID_PANEL3 and swatch 2 is ID_PANEL1,
    // so the numbers in them must not be used as indexes.
    const char* const swatchNames[4] = {"ID_PANEL3", "ID_PANEL4", "ID_PANEL1", "ID_PANEL2"};
    const char* const rowLabels[2][2] = {{"Editeur actif :", "ID_STATICTEXT4"}, {"Editeur inactif :", "ID_STATICTEXT3"}};
    for (int row = 0; row < 2; ++row) {
        auto* line = new wxBoxSizer(wxHORIZONTAL);
        line->Add(new wxStaticText(themeParent, wxID_ANY, TR(rowLabels[row][0]), wxDefaultPosition, wxDefaultSize, 0,
                                   named(rowLabels[row][1])), cell);
        for (int k = 0; k < 2; ++k) {
            // Row 1 with k 0 gives 2, the first colour of the inactive editor, in line with
            // kSwatchNames.
            const int i = row * 2 + k;
            m_swatches[i] = new wxPanel(themeParent, wxID_ANY, wxDefaultPosition, FromDIP(wxSize(39, 16)),
                                        wxBORDER_RAISED | wxTAB_TRAVERSAL, named(swatchNames[i]));
            line->Add(m_swatches[i], cell);
        }
        theme->Add(line);
    }
    left->Add(theme, wxSizerFlags().Expand().Border(wxALL, 5));
    block->Add(left, wxSizerFlags().Expand());

    auto* answers = new wxStaticBoxSizer(wxHORIZONTAL, this, TR("Réponses automatiques"));
    answers->Add(new wxStaticText(answers->GetStaticBox(), wxID_ANY,
                                  TR("Redimensionner l'éditeur de scène à\nla taille de la fenêtre du jeu"),
                                  wxDefaultPosition, wxDefaultSize, 0, named("ID_STATICTEXT5")), cell);
    m_answer = new wxChoice(answers->GetStaticBox(), wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0,
                            wxDefaultValidator, named("ID_CHOICE1"));
    // The position of each entry is its meaning: ChoiceFromAnswer and AnswerFromChoice use 0, 1
    // and 2 in this order, so a reordering here must be made there too.
    m_answer->Append(TR("Demander"));
    m_answer->Append(TR("Oui"));
    m_answer->Append(TR("Non"));
    m_answer->SetSelection(0);
    answers->Add(m_answer, cell);
    block->Add(answers, wxSizerFlags().Border(wxALL, 5));

    band->Add(block, wxSizerFlags().Expand());
    outer->Add(band, wxSizerFlags().Expand());

    outer->Add(new wxStaticLine(this, wxID_ANY, wxDefaultPosition, wxSize(10, -1), wxLI_HORIZONTAL,
                                named("ID_STATICLINE1")),
               wxSizerFlags().Expand().Border(wxALL, 5));

    auto* buttons = new wxFlexGridSizer(2, 0, 0);
    buttons->AddGrowableCol(0);
    auto* cancel = new wxButton(this, wxID_ANY, TR("Annuler"), wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, named("ID_BUTTON2"));
    auto* ok = new wxButton(this, wxID_ANY, TR("Ok"), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                            named("ID_BUTTON1"));
    buttons->Add(cancel, wxSizerFlags().Right().CentreVertical().Border(wxALL, 5));
    buttons->Add(ok, wxSizerFlags().Right().CentreVertical().Border(wxALL, 5));
    outer->Add(buttons, wxSizerFlags().Expand());

    SetSizer(outer);
    FitAndCentre();

    ok->Bind(wxEVT_BUTTON, &Preferences::OnOkClick, this);
    cancel->Bind(wxEVT_BUTTON, &Preferences::OnCancelClick, this);
    for (wxPanel* swatch : m_swatches)
        swatch->Bind(wxEVT_LEFT_UP, &Preferences::OnSwatchClick, this);

    // The false argument stops wx from creating a default configuration when none is installed;
    // Get then returns null.
    if (wxConfigBase* config = wxConfigBase::Get(false))
        Load(*config);
    else {
        wxMemoryConfig empty;   // no store installed: show the defaults
        Load(empty);
    }
}

// The comparison is exact, so "False", "0" and an empty text all count as ticked.
bool Preferences::TickedFromText(const wxString& text) { return text != wxS("false"); }

// Case counts: "y" falls through to 0 like any unknown text.
int Preferences::ChoiceFromAnswer(const wxString& text) {
    if (text == wxS("Y"))
        return 1;
    if (text == wxS("N"))
        return 2;
    return 0;
}

// Both "Demander" (0) and no selection (-1) give the empty text, which ChoiceFromAnswer turns back
// into 0.
wxString Preferences::AnswerFromChoice(int selection) {
    switch (selection) {
    case 1:
        return wxS("Y");
    case 2:
        return wxS("N");
    default:
        return wxString();
    }
}

// Parses by hand: leading blanks, one optional sign, then digits up to the first other character.
// " 300abc" reads as 300, which is 256 + 44, and gives 44; "abc" has no digits and gives 0.
unsigned char Preferences::ComponentFromText(const wxString* text) {
    if (!text)
        return 120;
    const std::string s = ToModel(*text);
    size_t i = 0;
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i])))
        ++i;
    bool negative = false;
    // The index moves past the sign whichever it is, but only '-' sets the flag.
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        negative = s[i++] == '-';
    long long value = 0;
    // The cap keeps the next step from overflowing, since ten times LLONG_MAX / 16 plus 9 still
    // fits in a long long. A text of twenty nines stops at the cap, whose low eight bits are all
    // ones, and so gives 255.
    for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i)
        value = std::min<long long>(value * 10 + (s[i] - '0'), LLONG_MAX / 16);
    if (negative)
        value = -value;
    // Low eight bits, two's complement: -1 gives 255.
    return static_cast<unsigned char>(static_cast<unsigned long long>(value) & 0xFFu);
}

// A missing key leaves a usable default: check boxes become ticked, the size fields keep the 800
// and 600 set by the constructor, and the answer goes to "Demander".
void Preferences::Load(wxConfigBase& config) {
    wxString text;
    // The text is examined only when Read found the key, so a value left in it by an earlier read
    // is never used.
    m_guide->SetValue(!config.Read(Key(kGuideKey), &text) || TickedFromText(text));
    m_updateCheck->SetValue(!config.Read(Key(kUpdateKey), &text) || TickedFromText(text));
    // ChangeValue sets the field without sending a text event. The stored text is shown as it is,
    // number or not.
    if (config.Read(Key(kWidthKey), &text))
        m_width->ChangeValue(text);
    if (config.Read(Key(kHeightKey), &text))
        m_height->ChangeValue(text);
    m_autoRefresh->SetValue(!config.Read(Key(kAutoRefreshKey), &text) || TickedFromText(text));
    m_answer->SetSelection(config.Read(Key(kAnswerKey), &text) ? ChoiceFromAnswer(text) : 0);

    wxColour colours[4];
    // The test covers the theme as a whole: once any colour is stored, a missing component becomes
    // 120 and the dock art colours are not used, not even for a swatch with no keys at all.
    if (config.HasGroup(wxS("/Couleurs")) || config.HasEntry(wxS("/Couleurs"))) {
        for (int s = 0; s < 4; ++s) {
            unsigned char rgb[3];
            for (int c = 0; c < 3; ++c)
                rgb[c] = config.Read(ColourKey(s, c), &text) ? ComponentFromText(&text) : ComponentFromText(nullptr);
            colours[s] = wxColour(rgb[0], rgb[1], rgb[2]);
        }
    } else {
        // The colours the main window shows when none are stored.
        wxAuiDefaultDockArt art;
        colours[0] = art.GetColour(wxAUI_DOCKART_ACTIVE_CAPTION_COLOUR);
        colours[1] = art.GetColour(wxAUI_DOCKART_ACTIVE_CAPTION_GRADIENT_COLOUR);
        colours[2] = art.GetColour(wxAUI_DOCKART_INACTIVE_CAPTION_COLOUR);
        colours[3] = art.GetColour(wxAUI_DOCKART_INACTIVE_CAPTION_GRADIENT_COLOUR);
    }
    // Setting the background does not repaint the panel at once, hence the Refresh after it.
    for (int s = 0; s < 4; ++s) {
        m_swatches[s]->SetBackgroundColour(colours[s]);
        m_swatches[s]->Refresh();
    }
}

// Writes each key that Load reads, in the form Load expects; the size fields go out as typed.
void Preferences::Save(wxConfigBase& config) {
    // "false" must be spelled exactly so, as TickedFromText takes any other text for ticked.
    const auto boolText = [](bool ticked) { return ticked ? wxString(wxS("true")) : wxString(wxS("false")); };
    config.Write(Key(kGuideKey), boolText(m_guide->GetValue()));
    config.Write(Key(kUpdateKey), boolText(m_updateCheck->GetValue()));
    config.Write(Key(kWidthKey), m_width->GetValue());
    config.Write(Key(kHeightKey), m_height->GetValue());
    config.Write(Key(kAutoRefreshKey), boolText(m_autoRefresh->GetValue()));
    for (int s = 0; s < 4; ++s) {
        const wxColour colour = m_swatches[s]->GetBackgroundColour();
        // Held as long so that Write picks its integer overload for the components.
        const long rgb[3] = {colour.Red(), colour.Green(), colour.Blue()};
        for (int c = 0; c < 3; ++c)
            config.Write(ColourKey(s, c), rgb[c]);
    }
    config.Write(Key(kAnswerKey), AnswerFromChoice(m_answer->GetSelection()));
}

// The cast holds because this handler is bound to the four swatch panels and nothing else. When
// the colour dialog is cancelled the background stays as it was.
void Preferences::OnSwatchClick(wxMouseEvent& event) {
    auto* swatch = static_cast<wxPanel*>(event.GetEventObject());
    wxColour chosen;
    if (Dialogs().ChooseColour(this, swatch->GetBackgroundColour(), chosen)) {
        swatch->SetBackgroundColour(chosen);
        swatch->Refresh();
    }
}

// Without an installed configuration nothing is saved, yet the dialog still ends with 1.
void Preferences::OnOkClick(wxCommandEvent&) {
    if (wxConfigBase* config = wxConfigBase::Get(false))
        Save(*config);
    Finish(1);
}

void Preferences::OnCancelClick(wxCommandEvent&) { Finish(0); }

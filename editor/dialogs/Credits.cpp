#include "editor/dialogs/Credits.h"

#include "editor/common/FitContent.h"
#include "editor/common/ResBitmap.h"
#include "editor/dialogs/OpenLink.h"
#include "textconv/TextConvert.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

const char* const Credits::kLinks[6] = {
    "http://www.tallowick.example/",                 // the maker
    "http://fr.wikipedia.org/wiki/C%2B%2B",          // the language
    "http://gcc.gnu.org/",                           // the compiler
    "http://www.cmake.org/",                         // the build environment
    "http://www.sfml-dev.org/index-fr.php",          // SFML, French home page
    "http://www.wxwidgets.org/",                     // wxWidgets
};

namespace {

const char* const kButtonPictures[6] = {
    "res/powered-tw.png", "res/powered-cpp.png", "res/powered-gcc.png",
    "res/powered-cmake.png", "res/powered-sfml.png", "res/powered-wx.png",
};

}  // namespace

Credits::Credits(wxWindow* parent) : DialogBase(parent, TR("A propos de Orvella")) {
    SetClientSize(FromDIP(wxSize(271, 351)));
    const auto centred = [](int margin) { return wxSizerFlags().Centre().Border(wxALL, margin); };

    wxBitmapButton* links[6] = {};
    const auto makeLink = [&](int i) {
        links[i] = new wxBitmapButton(this, wxID_ANY, LoadResBitmap(kButtonPictures[i]), wxDefaultPosition,
                                      wxDefaultSize, wxBU_AUTODRAW, wxDefaultValidator,
                                      wxString::Format(wxS("ID_BITMAPBUTTON%d"), i + 1));
        // The last of these made default is the wxWidgets button: Enter presses it.
        if (i >= 2)
            links[i]->SetDefault();
        return links[i];
    };

    auto* outer = new wxFlexGridSizer(1, 0, 0);
    outer->AddGrowableCol(0);
    outer->Add(new wxStaticBitmap(this, wxID_ANY, LoadResBitmap("res/OV-logo.png"), wxDefaultPosition,
                                  wxDefaultSize, wxSIMPLE_BORDER, wxS("ID_STATICBITMAP1")),
               centred(5));

    auto* rows = new wxFlexGridSizer(1, 0, 0);
    rows->AddGrowableCol(0);

    auto* row2 = new wxFlexGridSizer(3, 0, 0);
    auto* product = new wxStaticText(this, wxID_ANY, wxS("Orvella"), wxDefaultPosition, wxDefaultSize, 0,
                                     wxS("ID_STATICTEXT1"));
    product->SetFont(product->GetFont().Bold());
    row2->Add(product, centred(0));
    row2->Add(new wxStaticText(this, wxID_ANY, TR("a été créé par"), wxDefaultPosition, wxDefaultSize, 0,
                               wxS("ID_STATICTEXT4")), centred(5));
    rows->Add(row2, centred(0));

    auto* row3 = new wxFlexGridSizer(3, 0, 0);
    row3->Add(new wxStaticText(this, wxID_ANY, TR("l'équipe Orvella de"), wxDefaultPosition, wxDefaultSize, 0,
                               wxS("ID_STATICTEXT2")), centred(0));
    auto* maker = new wxStaticText(this, wxID_ANY, wxS("Tallowick"), wxDefaultPosition, wxDefaultSize, 0,
                                   wxS("ID_STATICTEXT3"));
    maker->SetFont(maker->GetFont().Italic());
    row3->Add(maker, centred(4));
    rows->Add(row3, centred(0));

    auto* support = new wxStaticBoxSizer(wxVERTICAL, this, TR("Aide et support"));
    auto* supportGrid = new wxFlexGridSizer(1, 0, 0);
    supportGrid->AddGrowableCol(0);
    // A child of the dialog, like the link button under it: a box holding children of both kinds
    // placed the button over the logo.
    auto* supportText = new wxStaticText(this, wxID_ANY, TR("Support, aide, réponses aux suggestions sur notre site :"),
                                         wxDefaultPosition, FromDIP(wxSize(272, 22)), 0, wxS("ID_STATICTEXT5"));
    GrowToContent(supportText);
    supportGrid->Add(supportText, centred(0));
    supportGrid->Add(makeLink(0), centred(0));
    support->Add(supportGrid, centred(0));
    rows->Add(support, wxSizerFlags().Expand().Border(wxALL, 5));

    auto* licence = new wxStaticBoxSizer(wxHORIZONTAL, this, TR("Licence"));
    licence->Add(new wxTextCtrl(licence->GetStaticBox(), wxID_ANY, wxEmptyString, wxDefaultPosition,
                                FromDIP(wxSize(272, 51)), wxTE_MULTILINE | wxTE_READONLY, wxDefaultValidator,
                                wxS("ID_TEXTCTRL1")),
                 centred(5));
    rows->Add(licence, wxSizerFlags().Expand().Border(wxALL, 5));

    auto* thanks = new wxStaticBoxSizer(wxHORIZONTAL, this, TR("Remerciements"));
    auto* thanksGrid = new wxFlexGridSizer(1, 0, 0);
    thanksGrid->Add(new wxStaticText(this, wxID_ANY, TR("Programmé en C++, compilé avec GCC et construit avec CMake"),
                                     wxDefaultPosition, wxDefaultSize, 0, wxS("ID_STATICTEXT7")),
                    centred(5));
    auto* tools = new wxFlexGridSizer(3, 0, 0);
    tools->AddGrowableCol(1);
    tools->Add(makeLink(1), centred(5));
    tools->Add(makeLink(2), centred(5));
    tools->Add(makeLink(3), centred(5));
    thanksGrid->Add(tools, wxSizerFlags().Expand());
    thanksGrid->Add(new wxStaticText(this, wxID_ANY, TR("Utilise les bibliothèques SFML et WxWidgets"),
                                     wxDefaultPosition, wxDefaultSize, 0, wxS("ID_STATICTEXT6")),
                    centred(5));
    auto* libraries = new wxFlexGridSizer(2, 0, 0);
    libraries->AddGrowableCol(1);
    libraries->Add(makeLink(4), centred(5));
    libraries->Add(makeLink(5), wxSizerFlags().Right().CentreVertical().Border(wxALL, 5));
    thanksGrid->Add(libraries, wxSizerFlags().Expand());
    thanks->Add(thanksGrid, centred(5));
    rows->Add(thanks, wxSizerFlags().Expand().Border(wxALL, 5));

    auto* okButton = new wxButton(this, wxID_ANY, TR("Ok"), wxDefaultPosition, wxDefaultSize, 0,
                                  wxDefaultValidator, wxS("ID_BUTTON1"));
    rows->Add(okButton, wxSizerFlags().Right().CentreVertical().Border(wxALL, 5));
    outer->Add(rows, wxSizerFlags().Expand());

    SetSizer(outer);
    FitAndCentre();

    for (int i = 0; i < 6; ++i) {
        const wxString link = wxString::FromUTF8(kLinks[i]);
        links[i]->Bind(wxEVT_BUTTON, [link](wxCommandEvent&) { OpenLink(link); });
    }
    okButton->Bind(wxEVT_BUTTON, &Credits::OnOkClick, this);
}

void Credits::OnOkClick(wxCommandEvent&) { Finish(0); }

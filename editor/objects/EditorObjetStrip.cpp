// The object editor's image strip: five slots over the shown direction's image names, the scroll
// bar under them, and the refresh that every change of animation or direction runs.

#include "editor/objects/EditorObjet.h"

#include "editor/common/FitContent.h"
#include "editor/common/PictureFile.h"
#include "editor/common/ResBitmap.h"
#include "editor/objects/ChoixImage.h"
#include "model/Animation.h"
#include "model/Game.h"
#include "model/Object.h"
#include "model/ResourcePaths.h"
#include "model/StringTools.h"
#include "textconv/TextConvert.h"

#include <wx/button.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/radiobut.h>
#include <wx/scrolbar.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// A game picture, read from its file at each call: the user may have changed the file since the
// last refresh. Null when the file does not load.
wxBitmap LoadGamePicture(const std::string& file) {
    wxImage image;
    wxString why;
    if (!LoadPictureFile(WithForwardSlashes(file), image, PictureFormats::Game, &why)) {
        wxLogWarning(wxS("%s"), why);
        return wxNullBitmap;
    }
    return wxBitmap(image);
}

std::string JoinNames(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names)
        text += name + ";";
    return text;
}

}  // namespace

void EditorObjet::BuildSlots(wxFlexGridSizer* strip) {
    wxWindow* frame = m_stripScroll->GetParent();   // the "Images" box
    for (int i = 0; i < kSlots; ++i) {
        auto* column = new wxFlexGridSizer(1, 0, 0);
        column->AddGrowableCol(0);
        column->AddGrowableRow(0);
        m_slotButtons[i] = new wxButton(frame, wxID_ANY, TR("Appliquer"), wxDefaultPosition, FromDIP(wxSize(21, 23)),
                                        0, wxDefaultValidator, wxString::Format(wxS("%d"), i));
        GrowToContent(m_slotButtons[i]);
        m_slotPictures[i] = new wxStaticBitmap(frame, wxID_ANY, wxNullBitmap, wxDefaultPosition, wxSize(100, 100),
                                               wxSUNKEN_BORDER, wxString::Format(wxS("BITMAP_%d"), i));
        m_slotPictures[i]->SetMinSize(wxSize(100, 100));
        m_slotPictures[i]->SetBackgroundColour(wxColour(191, 191, 191));
        m_slotNames[i] = new wxTextCtrl(frame, wxID_ANY, wxEmptyString, wxDefaultPosition, FromDIP(wxSize(21, 21)), 0,
                                        wxDefaultValidator, wxString::Format(wxS("EDIT_%d"), i));
        column->Add(m_slotPictures[i], wxSizerFlags().Expand());
        column->Add(m_slotNames[i], wxSizerFlags().Expand());
        column->Add(m_slotButtons[i], wxSizerFlags().Expand());
        strip->Add(column, wxSizerFlags(1).Expand());
        strip->AddGrowableCol(i, 1);
        m_slotButtons[i]->Bind(wxEVT_BUTTON, &EditorObjet::OnApplySlot, this);
    }
}

void EditorObjet::RefreshImageStrip() {
    std::array<bool, kSlots> used{};
    FillSlots(used);
    // Each slot is shown or hidden once, here: hiding the focused slot, even for a moment, takes
    // the keyboard focus from the dialog for good, and no key (Escape included) reaches it any more.
    for (int i = 0; i < kSlots; ++i) {
        m_slotPictures[i]->Show(used[i]);
        m_slotNames[i]->Show(used[i]);
        m_slotButtons[i]->Show(used[i]);
    }
    Layout();
}

void EditorObjet::FillSlots(std::array<bool, kSlots>& used) {
    for (int i = 0; i < kSlots; ++i) {
        m_slotNames[i]->ChangeValue(wxEmptyString);
        m_slotButtons[i]->SetLabel(TR("Appliquer"));
    }
    if (!object || currentAnimation >= object->animations.size())
        return;

    Animation& animation = object->animations[currentAnimation];
    // Showing a direction creates its entries; each list is grown on its own, so a damaged
    // animation read from a file cannot leave one shorter than the others.
    while (animation.imageNames.size() <= currentDirection)
        animation.imageNames.emplace_back();
    while (animation.loop.size() <= currentDirection)
        animation.loop.push_back(false);
    while (animation.frameTimes.size() <= currentDirection)
        animation.frameTimes.push_back(1);

    (animation.typeNormal ? m_normalMode : m_rotationMode)->SetValue(true);
    m_timeBox->ChangeValue(ToWx(FloatToString(animation.frameTimes[currentDirection])));
    ReadFrameTime();   // stores the time as read back: at most six significant digits
    (animation.loop[currentDirection] ? m_repeatOn : m_repeatOff)->SetValue(true);

    const std::vector<std::string> names = SplitString(animation.imageNames[currentDirection], ';');
    const std::size_t count = names.size();
    m_stripScroll->SetScrollbar(static_cast<int>(stripPosition), 1, static_cast<int>(count), kSlots);

    bool addingSlotShown = false;
    for (int i = 0; i < kSlots; ++i) {
        const std::size_t k = stripPosition + static_cast<std::size_t>(i);
        if (k < count) {
            m_slotNames[i]->ChangeValue(ToWx(names[k]));
            const int image = game ? FindString(game->imageNames, names[k]) : -1;
            if (image >= 0 && static_cast<std::size_t>(image) < game->imageFiles.size())
                m_slotPictures[i]->SetBitmap(LoadGamePicture(game->imageFiles[image]));
            else
                m_slotPictures[i]->SetBitmap(LoadResBitmap("res\\errorimage.png"));
            used[i] = true;
        } else if (!addingSlotShown) {
            addingSlotShown = true;
            m_slotPictures[i]->SetBitmap(LoadResBitmap("res\\addimage.png"));
            m_slotButtons[i]->SetLabel(TR("Ajouter"));
            used[i] = true;
        }
    }
}

void EditorObjet::OnApplySlot(wxCommandEvent& event) {
    // The sending button names the slot: the focused window may be a name box, or nothing.
    int slot = -1;
    for (int i = 0; i < kSlots; ++i)
        if (event.GetEventObject() == m_slotButtons[i])
            slot = i;
    if (slot >= 0 && object && currentAnimation < object->animations.size() &&
        currentDirection < object->animations[currentAnimation].imageNames.size()) {
        std::string& text = object->animations[currentAnimation].imageNames[currentDirection];
        std::vector<std::string> names = SplitString(text, ';');
        const std::string typed = ToModel(m_slotNames[slot]->GetValue());
        const std::size_t k = stripPosition + static_cast<std::size_t>(slot);
        if (typed.empty()) {
            if (k < names.size())
                names.erase(names.begin() + static_cast<std::ptrdiff_t>(k));
        } else if (k < names.size()) {
            names[k] = typed;
        } else {
            names.push_back(typed);
        }
        text = JoinNames(names);
    }
    RefreshImageStrip();
}

void EditorObjet::OnStripScroll(wxScrollEvent& event) {
    stripPosition = static_cast<std::uint32_t>(std::max(0, event.GetPosition()));
    std::printf("%u", stripPosition);
    std::fflush(stdout);
    RefreshImageStrip();
}

void EditorObjet::OnOpenImageBank(wxCommandEvent&) {
    ChoixImage bank(this, game, reload);
    bank.ShowModal();
}

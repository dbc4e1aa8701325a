/*
 * Builds the dialog for one Object and turns the user's actions into direct changes of that
 * object's animations. currentAnimation and currentDirection are the shared state: handlers find
 * their target through them. Handlers that move the selection or add an animation end in
 * RefreshImageStrip, which reloads the controls from the object, while those for mode, time and
 * looping write to the object and leave the strip alone. The constructor creates the controls,
 * binds the handlers, builds the slots and last fills the animation list, which runs the first
 * refresh. A self-test drives the dialog without showing it.
 */
#include "editor/objects/EditorObjet.h"

#include "editor/common/FitContent.h"
#include "editor/common/ParseWholeNumber.h"
#include "editor/common/ResBitmap.h"
#include "model/Animation.h"
#include "model/Game.h"
#include "model/MemTrace.h"
#include "model/NeedReload.h"
#include "model/Object.h"
#include "selftest/TestMacros.h"
#include "textconv/TextConvert.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/log.h>
#include <wx/radiobut.h>
#include <wx/scrolbar.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>

#include <locale>
#include <sstream>
#include <string>

namespace {

// A time as typed: the whole text must be one number written with a point (sign, exponent and
// leading blanks allowed), whatever the user's locale.
bool ParseFrameTime(const std::string& text, float& value) {
    std::istringstream in(text);
    // The classic locale sets the point as decimal mark and groups no digits, so "1,5" stops at
    // the comma and is refused below.
    in.imbue(std::locale::classic());
    float read = 0;
    in >> read;
    // eof is set only if the number ran up to the last character: "0.95" passes, while "0.95s" and
    // even "0.95 " stop short of the end. An empty text or a number too large for a float sets
    // fail.
    if (in.fail() || !in.eof())
        return false;
    // Written only on success, so a refused text leaves the caller's value as it was.
    value = read;
    return true;
}

}  // namespace

// Built after the file's handlers, as every built-in test is: on an object without animation, then
// on two directions of a second animation, one with an image the game lacks.
SELFTEST(EditorObjet, Dialogues) {
    Game game;
    Object object;
    Animation model(8);
    needReload reload;
    EditorObjet dialog(nullptr, &game, &object, &reload);
    // IsShown gives the window's own flag, which is why it works here although the dialog itself
    // is never shown.
    auto shown = [&](int slot) { return dialog.FindWindow(wxS("BITMAP_") + wxString::Format(wxS("%d"), slot))->IsShown(); };
    auto selected = [&](const char* name) {
        return static_cast<wxRadioButton*>(dialog.FindWindow(wxString::FromUTF8(name)))->GetValue();
    };
    auto timeText = [&] {
        return TestText(static_cast<wxTextCtrl*>(dialog.FindWindow(wxS("ID_TEXTCTRL1")))->GetValue().utf8_str().data());
    };

    // With no animation the refresh returns before it touches these controls, so the values
    // checked here are those the constructor gave them.
    ExpectEqual(false, selected("ID_RADIOBUTTON3"));   // "Oui"
    ExpectEqual(true, selected("ID_RADIOBUTTON4"));    // "Non"
    ExpectEqual(TestText("1"), timeText());
    // No animation means not even the adding slot is offered.
    ExpectEqual(false, shown(0));

    object.animations.push_back(model);
    object.animations.push_back(model);
    // Taken after both push_back calls: a later one could move the elements and leave these
    // references dangling.
    Animation& first = object.animations[0];
    first.loop.push_back(false);
    first.frameTimes.push_back(1);
    first.imageNames.push_back("");
    Animation& second = object.animations[1];
    // Direction 0 names an image that the empty game does not have, and direction 1 differs from
    // it in looping and time, so a mix-up of the two directions shows in the checks.
    second.loop = {false, true};
    second.frameTimes = {1, 0.95f};
    second.imageNames = {"test", ""};

    // The fields are set directly, with no event sent, so RefreshImageStrip has to be called by
    // hand.
    dialog.currentAnimation = 1;
    dialog.currentDirection = 0;
    dialog.RefreshImageStrip();
    ExpectEqual(false, selected("ID_RADIOBUTTON3"));
    ExpectEqual(true, selected("ID_RADIOBUTTON4"));
    ExpectEqual(TestText("1"), timeText());
    // One name gives two visible slots: slot 0 with the name, although its image is unknown, and
    // slot 1 to add another. The slots after them stay hidden.
    ExpectEqual(true, shown(0));
    ExpectEqual(true, shown(1));
    ExpectEqual(false, shown(3));

    dialog.currentDirection = 1;
    dialog.RefreshImageStrip();
    ExpectEqual(true, selected("ID_RADIOBUTTON3"));
    ExpectEqual(false, selected("ID_RADIOBUTTON4"));
    // The float nearest to 0.95 is not exactly 0.95, so this also checks that the time is shown
    // rounded and not with all its digits.
    ExpectEqual(TestText("0.95"), timeText());
    // Here slot 0 is itself the adding slot, and slot 1, used a moment ago for direction 0, must
    // be hidden again.
    ExpectEqual(true, shown(0));
    ExpectEqual(false, shown(1));
}

// The order of the steps matters: BuildSlots needs m_stripScroll, the size hints need all the
// controls in place, and FillAnimationList refreshes the slots and so comes last.
EditorObjet::EditorObjet(wxWindow* parent, Game* game_, Object* object_, needReload* reload_)
    : DialogBase(parent, TR("Editer l'objet"), wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER),
      game(game_), currentAnimation(0), currentDirection(0), object(object_), reload(reload_), stripPosition(0) {
    SetClientSize(FromDIP(wxSize(356, 215)));
    SetResIcon("res/objeticon.png");
    const wxSizerFlags bordered = wxSizerFlags().Border(wxALL, 5);
    auto named = [](const char* name) { return wxString::FromUTF8(name); };

    auto* top = new wxFlexGridSizer(1, 0, 0);
    top->AddGrowableCol(0);
    // Row 2 holds the boxes and takes the spare height; the name row and the line above it keep
    // theirs.
    top->AddGrowableRow(2);

    auto* nameRow = new wxFlexGridSizer(3, 0, 0);
    nameRow->AddGrowableCol(1);
    m_objectName = new wxStaticText(this, wxID_ANY, TR("Objet sans nom"), wxDefaultPosition, wxDefaultSize, 0,
                                    named("ID_STATICTEXT1"));
    nameRow->Add(m_objectName, wxSizerFlags(bordered).CentreVertical());
    // The two spacers complete the three columns of the row. The growable middle one takes the
    // spare width, which keeps the name at the left.
    nameRow->AddSpacer(0);
    nameRow->AddSpacer(0);
    top->Add(nameRow, wxSizerFlags().Expand());

    m_line = new wxStaticLine(this, wxID_ANY, wxDefaultPosition, wxSize(10, -1), wxLI_HORIZONTAL,
                              named("ID_STATICLINE1"));
    top->Add(m_line, wxSizerFlags(bordered).Expand());

    auto* third = new wxFlexGridSizer(2, 0, 0);
    third->AddGrowableCol(1);
    third->AddGrowableRow(0);
    auto* left = new wxFlexGridSizer(1, 0, 0);
    left->AddGrowableRow(0);

    auto* boxes = new wxBoxSizer(wxHORIZONTAL);
    auto* animationBox = new wxStaticBoxSizer(wxVERTICAL, this, TR("Animation"));
    wxStaticBox* animationFrame = animationBox->GetStaticBox();
    // This entry serves only until FillAnimationList clears the list at the end of the
    // constructor.
    const wxString firstEntry[] = {wxS("0")};
    m_animationList = new wxComboBox(animationFrame, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                     FromDIP(wxSize(74, 21)), 1, firstEntry, wxCB_DROPDOWN,
                                     wxDefaultValidator, named("ID_COMBOBOX1"));
    m_animationList->SetSelection(0);
    GrowToContent(m_animationList);
    m_addAnimationButton = new wxButton(animationFrame, wxID_ANY, TR("Ajouter une animation"), wxDefaultPosition,
                                        wxDefaultSize, 0, wxDefaultValidator, named("ID_BUTTON1"));
    m_deleteAnimationButton = new wxButton(animationFrame, wxID_ANY, TR("Supprimer l'animation"), wxDefaultPosition,
                                           wxDefaultSize, 0, wxDefaultValidator, named("ID_BUTTON2"));
    animationBox->Add(m_animationList, wxSizerFlags(bordered).Expand());
    animationBox->Add(m_addAnimationButton, wxSizerFlags(bordered).Expand());
    animationBox->Add(m_deleteAnimationButton, wxSizerFlags(bordered).Expand());
    boxes->Add(animationBox, wxSizerFlags().Expand().Border(wxALL, 5));

    auto* directionBox = new wxStaticBoxSizer(wxVERTICAL, this, TR("Direction"));
    wxStaticBox* directionFrame = directionBox->GetStaticBox();
    // wxRB_GROUP starts a group. m_rotationMode, created later on the same parent without that
    // style, joins it, so choosing one clears the other.
    m_normalMode = new wxRadioButton(directionFrame, wxID_ANY, TR("Normal"), wxDefaultPosition, wxDefaultSize,
                                     wxRB_GROUP, wxDefaultValidator, named("ID_RADIOBUTTON1"));
    m_normalMode->SetValue(true);
    directionBox->Add(m_normalMode, wxSizerFlags(bordered).Left());
    auto* compass = new wxGridSizer(3, 3, 0, 0);
    // Grid order, row by row: 5 6 7 / 4 picture 0 / 3 2 1.
    const int layout[9] = {5, 6, 7, 4, -1, 0, 3, 2, 1};
    // Indexed by direction, not by grid cell. The numbers in the names do not follow the
    // directions: direction 1 is ID_TOGGLEBUTTON8.
    const char* toggleNames[8] = {"ID_TOGGLEBUTTON5", "ID_TOGGLEBUTTON8", "ID_TOGGLEBUTTON7", "ID_TOGGLEBUTTON6",
                                  "ID_TOGGLEBUTTON4", "ID_TOGGLEBUTTON1", "ID_TOGGLEBUTTON2", "ID_TOGGLEBUTTON3"};
    // The toggles are created in grid order, which also makes the Tab key go through them row by
    // row, while m_toggles stays indexed by direction.
    for (int cell : layout) {
        if (cell < 0) {
            m_directionPicture = new wxStaticBitmap(directionFrame, wxID_ANY,
                                                    LoadResBitmap("res\\\\direction.png", wxSize(25, 25)),
                                                    wxDefaultPosition, wxSize(25, 25), 0, named("ID_STATICBITMAP1"));
            compass->Add(m_directionPicture, wxSizerFlags().Centre());
            continue;
        }
        m_toggles[cell] = new wxToggleButton(directionFrame, wxID_ANY, wxString::Format(wxS("%d"), cell),
                                             wxDefaultPosition, FromDIP(wxSize(26, 23)), wxBU_EXACTFIT,
                                             wxDefaultValidator, named(toggleNames[cell]));
        GrowToContent(m_toggles[cell]);
        compass->Add(m_toggles[cell], wxSizerFlags().Centre());
    }
    // Matches currentDirection, which starts at 0. Toggle buttons form no group of their own;
    // OnDirectionClicked keeps a single direction pressed.
    m_toggles[0]->SetValue(true);
    directionBox->Add(compass, wxSizerFlags(bordered).Centre());
    m_rotationMode = new wxRadioButton(directionFrame, wxID_ANY, TR("Rotation automatique"), wxDefaultPosition,
                                       wxDefaultSize, 0, wxDefaultValidator, named("ID_RADIOBUTTON2"));
    directionBox->Add(m_rotationMode, wxSizerFlags(bordered).Left());
    boxes->Add(directionBox, wxSizerFlags().Expand().Border(wxALL, 5));
    left->Add(boxes, wxSizerFlags().Expand());

    auto* below = new wxBoxSizer(wxHORIZONTAL);
    // FillAnimationList shows or hides this message according to the number of animations, and
    // OnAddAnimation hides it.
    m_noAnimationMessage = new wxStaticText(
        this, wxID_ANY,
        TR("Aucune animation\n\nAjoutez une animation,\npuis choisissez une direction\net ajoutez les image à l'objet."),
        wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL, named("ID_STATICTEXT2"));
    m_noAnimationMessage->SetForegroundColour(wxColour(128, 0, 0));
    below->Add(m_noAnimationMessage, wxSizerFlags(1).CentreVertical().Border(wxALL, 5));
    auto* sideButtons = new wxBoxSizer(wxVERTICAL);
    m_imageBankButton = new wxButton(this, wxID_ANY, TR("Ouvrir la banque d'images"), wxDefaultPosition,
                                     wxDefaultSize, 0, wxDefaultValidator, named("ID_BUTTON3"));
    m_helpButton = new wxButton(this, wxID_ANY, TR("Aide"), wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, named("ID_BUTTON4"));
    sideButtons->Add(m_imageBankButton, wxSizerFlags(bordered).Expand());
    sideButtons->Add(m_helpButton, wxSizerFlags(bordered).Expand());
    below->Add(sideButtons, wxSizerFlags().CentreVertical());
    left->Add(below, wxSizerFlags().Expand());
    third->Add(left, wxSizerFlags().Expand());

    auto* imagesBox = new wxStaticBoxSizer(wxVERTICAL, this, TR("Images"));
    wxStaticBox* imagesFrame = imagesBox->GetStaticBox();
    // One row with a column per slot, still empty here: BuildSlots fills it once the scroll bar
    // exists.
    auto* strip = new wxFlexGridSizer(1, kSlots, 0, 0);
    strip->AddGrowableRow(0);
    imagesBox->Add(strip, wxSizerFlags(1).Expand().Border(wxALL, 5));
    m_stripScroll = new wxScrollBar(imagesFrame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSB_HORIZONTAL,
                                    wxDefaultValidator, named("ID_SCROLLBAR1"));
    // Position 0, thumb 1, range 10, page 1. The range holds until FillSlots replaces it with the
    // number of image names of the shown direction.
    m_stripScroll->SetScrollbar(0, 1, 10, 1);
    imagesBox->Add(m_stripScroll, wxSizerFlags(bordered).Expand());

    auto* timeRow = new wxBoxSizer(wxHORIZONTAL);
    m_timeMark = new wxStaticBitmap(imagesFrame, wxID_ANY, wxNullBitmap, wxDefaultPosition, wxSize(16, 16), 0,
                                    named("ID_STATICBITMAP2"));
    // The mark starts without a bitmap; the fixed least size keeps its place in the row until
    // ReadFrameTime gives it one.
    m_timeMark->SetMinSize(wxSize(16, 16));
    m_timeLabel = new wxStaticText(imagesFrame, wxID_ANY, TR("Temps entre chaque image :"), wxDefaultPosition,
                                   wxDefaultSize, wxALIGN_RIGHT, named("ID_STATICTEXT3"));
    // The same time, 1, that FillSlots gives to a direction without an entry.
    m_timeBox = new wxTextCtrl(imagesFrame, wxID_ANY, wxS("1"), wxDefaultPosition, wxDefaultSize, 0,
                               wxDefaultValidator, named("ID_TEXTCTRL1"));
    GrowToText(m_timeBox, wxS("0.123456"));
    m_secondsLabel = new wxStaticText(imagesFrame, wxID_ANY, TR("secondes"), wxDefaultPosition, wxDefaultSize, 0,
                                      named("ID_STATICTEXT4"));
    // The casts give the braced list a single element type; from different pointer types the loop
    // could not deduce one.
    for (wxWindow* w : {static_cast<wxWindow*>(m_timeMark), static_cast<wxWindow*>(m_timeLabel),
                        static_cast<wxWindow*>(m_timeBox), static_cast<wxWindow*>(m_secondsLabel)})
        timeRow->Add(w, wxSizerFlags(bordered).CentreVertical());
    imagesBox->Add(timeRow, wxSizerFlags().CentreHorizontal());

    auto* repeatRow = new wxBoxSizer(wxHORIZONTAL);
    m_repeatLabel = new wxStaticText(imagesFrame, wxID_ANY, TR("Répéter les images :"), wxDefaultPosition,
                                     wxDefaultSize, 0, named("ID_STATICTEXT5"));
    // Starts a second group, separate from the mode buttons: m_repeatOn and m_repeatOff exclude
    // each other.
    m_repeatOn = new wxRadioButton(imagesFrame, wxID_ANY, TR("Oui"), wxDefaultPosition, wxDefaultSize, wxRB_GROUP,
                                   wxDefaultValidator, named("ID_RADIOBUTTON3"));
    m_repeatOff = new wxRadioButton(imagesFrame, wxID_ANY, TR("Non"), wxDefaultPosition, wxDefaultSize, 0,
                                    wxDefaultValidator, named("ID_RADIOBUTTON4"));
    // No looping is also what FillSlots stores for a direction without an entry.
    m_repeatOff->SetValue(true);
    for (wxWindow* w : {static_cast<wxWindow*>(m_repeatLabel), static_cast<wxWindow*>(m_repeatOn),
                        static_cast<wxWindow*>(m_repeatOff)})
        repeatRow->Add(w, wxSizerFlags(bordered).CentreVertical());
    imagesBox->Add(repeatRow, wxSizerFlags().CentreHorizontal());
    third->Add(imagesBox, wxSizerFlags(1).Expand().Border(wxALL, 5));
    top->Add(third, wxSizerFlags(1).Expand());

    SetSizer(top);

    m_animationList->Bind(wxEVT_COMBOBOX, &EditorObjet::OnAnimationSelected, this);
    m_addAnimationButton->Bind(wxEVT_BUTTON, &EditorObjet::OnAddAnimation, this);
    m_deleteAnimationButton->Bind(wxEVT_BUTTON, &EditorObjet::OnDeleteAnimation, this);
    // SetValue on a radio button sends no event, so FillSlots can show the stored mode and looping
    // without running these handlers.
    m_normalMode->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { SetShownMode(true); });
    m_rotationMode->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { SetShownMode(false); });
    // d is captured by value, so each button keeps its own direction after the loop has ended.
    for (int d = 0; d < 8; ++d)
        m_toggles[d]->Bind(wxEVT_TOGGLEBUTTON, [this, d](wxCommandEvent&) { OnDirectionClicked(d); });
    // Runs at each change of the text, not when the user leaves the box. FillSlots writes with
    // ChangeValue, which sends no event, and calls ReadFrameTime itself.
    m_timeBox->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { ReadFrameTime(); });
    m_repeatOn->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { SetShownLoop(true); });
    m_repeatOff->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { SetShownLoop(false); });
    m_imageBankButton->Bind(wxEVT_BUTTON, &EditorObjet::OnOpenImageBank, this);
    // One move of the bar can send several of these events, so OnStripScroll may run more than
    // once for the same position. That does no harm to the strip, since it stores the position and
    // refreshes.
    for (const wxEventTypeTag<wxScrollEvent>& type : {wxEVT_SCROLL_TOP, wxEVT_SCROLL_BOTTOM, wxEVT_SCROLL_LINEUP, wxEVT_SCROLL_LINEDOWN,
                                   wxEVT_SCROLL_PAGEUP, wxEVT_SCROLL_PAGEDOWN, wxEVT_SCROLL_THUMBTRACK,
                                   wxEVT_SCROLL_THUMBRELEASE, wxEVT_SCROLL_CHANGED})
        m_stripScroll->Bind(type, &EditorObjet::OnStripScroll, this);

    // Needs m_stripScroll, whose parent becomes the parent of the slots, and must come before the
    // size hints and the first refresh.
    BuildSlots(strip);

    // Set before the size is computed, so a long name counts in the width. Without an object the
    // default label stays.
    if (object)
        m_objectName->SetLabel(ToWx(object->name));
    // Computed while all five slots and the message are still shown, so the least size has room
    // for a full strip. FillAnimationList hides what is not needed afterwards.
    top->SetSizeHints(this);
    Centre(wxBOTH);

    memTrace.AddObj("Editeur d'objet", this);
    FillAnimationList();
}

// Ends the trace entry that the constructor made under the same pointer.
EditorObjet::~EditorObjet() { memTrace.DelObj(this); }

// Labels each entry with the animation's index, which OnAnimationSelected later reads back as a
// number. Without an object, or with an empty one, the list stays empty and the message is shown.
void EditorObjet::FillAnimationList() {
    m_animationList->Clear();
    const std::size_t count = object ? object->animations.size() : 0;
    for (std::size_t i = 0; i < count; ++i)
        m_animationList->Append(wxString::Format(wxS("%zu"), i));
    if (count > 0) {
        // Agrees with currentAnimation, which is still 0 when the constructor calls this.
        m_animationList->SetValue(wxS("0"));
        m_noAnimationMessage->Hide();
    } else {
        m_noAnimationMessage->Show();
    }
    // Needed without animations too: this is what hides the slots that BuildSlots created.
    RefreshImageStrip();
}

// Takes the text from the event, or from the box when the event carries none, and turns it into an
// index.
void EditorObjet::OnAnimationSelected(wxCommandEvent& event) {
    const wxString text = event.GetString().empty() ? m_animationList->GetValue() : event.GetString();
    int chosen = 0;
    // With three animations, "2" selects the last one, while "3" brings the warning and leaves
    // currentAnimation unchanged. A text that is no whole number is ignored without a message.
    if (ParseWholeNumber(ToModel(text), chosen)) {
        if (chosen >= 0 && object && static_cast<std::size_t>(chosen) < object->animations.size())
            currentAnimation = static_cast<std::uint32_t>(chosen);
        else
            wxLogWarning(wxS("%s"), TR("L'animation n°") + text +
                                        TR(" n'a pas été trouvée.\nAjoutez des animations à l'objet grâce au "
                                           "bouton \"Ajouter une animation\"."));
    }
    RefreshImageStrip();
}

void EditorObjet::OnAddAnimation(wxCommandEvent&) {
    if (!object)
        return;
    // May move the whole list in memory, so no reference to an Animation can be kept across this
    // call.
    object->animations.push_back(Animation(8));
    // The label is the new element's index: with two animations before, the size is now 3 and the
    // entry reads "2".
    m_animationList->Append(wxString::Format(wxS("%zu"), object->animations.size() - 1));
    m_noAnimationMessage->Hide();
    // The new animation is not selected, since currentAnimation stays as it is. If it is the first
    // one, index 0 now exists and its strip appears. The refresh also lays the dialog out again
    // after the message is hidden.
    RefreshImageStrip();
}

// Removing an animation is not offered yet: the button is there, without action.
void EditorObjet::OnDeleteAnimation(wxCommandEvent&) {}

void EditorObjet::SetShownMode(bool normal) {
    // currentAnimation is 0 even while the object has no animation, so the index is checked
    // against the list before each use.
    if (!object || currentAnimation >= object->animations.size())
        return;
    object->animations[currentAnimation].typeNormal = normal;
    // In rotation one list is turned by the direction: the shown direction stays the one edited.
    for (wxToggleButton* toggle : m_toggles)
        toggle->Enable(normal);
}

// Makes the eight toggles behave as one group: the others are released by hand. SetValue sends no
// event, so this does not call the handler again.
void EditorObjet::OnDirectionClicked(int direction) {
    // The clicked toggle has already changed its own state: pressed, or released when it was.
    for (int d = 0; d < 8; ++d)
        if (d != direction)
            m_toggles[d]->SetValue(false);
    currentDirection = static_cast<std::uint32_t>(direction);
    // Must follow the change of currentDirection, which the refresh reads to choose, or create,
    // the entries to show.
    RefreshImageStrip();
}

// Tests the frameTimes list alone. The lists of an animation can differ in length, so code that
// uses another one checks that list too, as SetShownLoop does.
bool EditorObjet::ShownDirectionExists() const {
    return object && currentAnimation < object->animations.size() &&
           currentDirection < object->animations[currentAnimation].frameTimes.size();
}

// Called at each change of the text and by FillSlots. Typing 0.25 stores 0, 0, 0.2 and then 0.25;
// a text such as "0,25" stores nothing, so the last valid time stays in the object.
void EditorObjet::ReadFrameTime() {
    float value = 0;
    if (ParseFrameTime(ToModel(m_timeBox->GetValue()), value)) {
        if (ShownDirectionExists())
            object->animations[currentAnimation].frameTimes[currentDirection] = value;
        // The mark judges the text alone: a valid number gets it even when there is no direction
        // to store the time in.
        m_timeMark->SetBitmap(LoadResBitmap("res\\ok.png"));
    } else {
        m_timeMark->SetBitmap(LoadResBitmap("res\\error.png"));
    }
}

void EditorObjet::SetShownLoop(bool loop) {
    // loop is checked as well because ShownDirectionExists vouches only for frameTimes.
    if (ShownDirectionExists() && currentDirection < object->animations[currentAnimation].loop.size())
        object->animations[currentAnimation].loop[currentDirection] = loop;
}

#pragma once

// The "Editer l'objet" dialog: edits one object model in place — its animations, each one's mode,
// and per direction the images shown in turn, the time between two images and the looping.

#include "editor/common/DialogBase.h"

#include <array>
#include <cstdint>

class Game;
class Object;
class needReload;
class wxBoxSizer;
class wxButton;
class wxComboBox;
class wxCommandEvent;
class wxFlexGridSizer;
class wxRadioButton;
class wxScrollBar;
class wxScrollEvent;
class wxStaticBitmap;
class wxStaticLine;
class wxStaticText;
class wxTextCtrl;
class wxToggleButton;

class EditorObjet : public DialogBase {
public:
    // `parent` may be null. Every change the user makes goes into `object` at once; nothing is
    // undone on close, and the dialog ends only through its close box or Escape (wxID_CANCEL).
    EditorObjet(wxWindow* parent, Game* game, Object* object, needReload* reload);
    ~EditorObjet() override;

    // Brings the whole dialog up to date with the shown animation and direction: creates the
    // direction's entries when missing, shows mode, time and looping, and fills the five slots.
    void RefreshImageStrip();

    Game* game;                       // not owned; the caller's game outlives the dialog
    std::uint32_t currentAnimation;   // index in the object's animations
    std::uint32_t currentDirection;   // 0 (right) to 7, clockwise
    Object* object;                   // not owned; an element of a scene's object models
    needReload* reload;               // not owned; only handed to the image-bank window
    std::uint32_t stripPosition;      // index of the image shown in slot 0

    static constexpr int kSlots = 5;

private:
    void BuildSlots(wxFlexGridSizer* strip);
    // RefreshImageStrip's filling of the slots; `used` says which ones show.
    void FillSlots(std::array<bool, kSlots>& used);
    void FillAnimationList();

    void OnAnimationSelected(wxCommandEvent& event);
    void OnAddAnimation(wxCommandEvent& event);
    void OnDeleteAnimation(wxCommandEvent& event);
    // Stores the shown animation's mode; choosing it turns the direction toggles on (normal) or off.
    void SetShownMode(bool normal);
    void OnDirectionClicked(int direction);
    // Stores the shown direction's looping.
    void SetShownLoop(bool loop);
    void OnApplySlot(wxCommandEvent& event);
    void OnStripScroll(wxScrollEvent& event);
    void OnOpenImageBank(wxCommandEvent& event);

    // Reads the time box: stores a valid time in the shown direction and shows the mark.
    void ReadFrameTime();
    // True when the shown animation exists and holds the shown direction's entries.
    bool ShownDirectionExists() const;

    wxComboBox* m_animationList = nullptr;
    wxStaticText* m_timeLabel = nullptr;
    wxToggleButton* m_toggles[8] = {};   // by direction
    wxButton* m_imageBankButton = nullptr;
    wxStaticBitmap* m_directionPicture = nullptr;
    wxButton* m_deleteAnimationButton = nullptr;
    wxScrollBar* m_stripScroll = nullptr;
    wxStaticText* m_noAnimationMessage = nullptr;
    wxStaticText* m_repeatLabel = nullptr;
    wxStaticText* m_secondsLabel = nullptr;
    wxRadioButton* m_rotationMode = nullptr;
    wxButton* m_addAnimationButton = nullptr;
    wxStaticLine* m_line = nullptr;
    wxTextCtrl* m_timeBox = nullptr;
    wxStaticBitmap* m_timeMark = nullptr;
    wxRadioButton* m_repeatOn = nullptr;
    wxStaticText* m_objectName = nullptr;
    wxRadioButton* m_repeatOff = nullptr;
    wxRadioButton* m_normalMode = nullptr;
    wxButton* m_helpButton = nullptr;
    wxButton* m_slotButtons[kSlots] = {};
    wxStaticBitmap* m_slotPictures[kSlots] = {};
    wxTextCtrl* m_slotNames[kSlots] = {};
};

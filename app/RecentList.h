#pragma once

// The recent-files list: up to nine project paths, most recent first, mirrored in a menu whose
// items carry the fixed ids 5051 + i. It neither reads nor writes the configuration.

#include <wx/arrstr.h>
#include <wx/string.h>

class wxMenu;

class RecentList {
public:
    static constexpr int kFirstId = 5051;   // wxID_FILE1
    static constexpr int kMaxEntries = 9;

    RecentList() = default;
    RecentList(const RecentList&) = delete;
    RecentList& operator=(const RecentList&) = delete;
    virtual ~RecentList() = default;

    // Keeps the menu (not owned; it must outlive the list or be detached with nullptr). An empty
    // menu receives the disabled placeholder "Liste vide"; a menu with items is taken unchanged.
    void AttachMenu(wxMenu* menu);
    // Ignored for 0, for the current maximum and above 9; a smaller maximum drops the last entries.
    void SetMaxEntries(int n);
    // Puts the path first. Paths are compared exactly (Linux names are case-sensitive); a path that
    // is already first changes nothing, one further down moves up. Empty paths are ignored.
    void AddToFront(const wxString& path);
    // Appends the path when the list has room and the path is not empty (no duplicate test).
    void AppendEntry(const wxString& path);
    // The entry, or "" when i names none.
    wxString GetEntry(int i) const;
    int GetCount() const { return static_cast<int>(m_entries.size()); }
    int GetMaxEntries() const { return m_maximum; }
    // Brings the attached menu in line with the entries.
    void RebuildMenu();

    // The help text of an entry's menu item.
    static wxString HelpFor(const wxString& path);

private:
    int m_maximum = 0;
    wxArrayString m_entries;
    wxMenu* m_menu = nullptr;   // not owned; the frame's menu bar outlives the list's use of it
};

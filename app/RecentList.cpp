/*
 * Keeps an ordered array of paths and mirrors it in a menu: each change to the array ends in
 * RebuildMenu, which first matches the number of items and then relabels them by position. The
 * maximum starts at 0, so no path is kept until SetMaxEntries has run. An empty menu may be
 * attached before or after the entries are added, since attaching it also rebuilds it.
 */
#include "app/RecentList.h"

#include <wx/control.h>
#include <wx/menu.h>

void RecentList::AttachMenu(wxMenu* menu) {
    m_menu = menu;
    if (m_menu && m_menu->GetMenuItemCount() == 0) {
        m_menu->Append(kFirstId, wxString::FromUTF8("Liste vide"), wxString());
        m_menu->Enable(kFirstId, false);
        RebuildMenu();
    }
}

void RecentList::SetMaxEntries(int n) {
    if (n <= 0 || n == m_maximum || n > kMaxEntries) return;
    while (static_cast<int>(m_entries.size()) > n) m_entries.RemoveAt(m_entries.size() - 1);
    m_maximum = n;
    RebuildMenu();
}

void RecentList::AddToFront(const wxString& path) {
    if (path.empty()) return;
    const int found = m_entries.Index(path, /*bCase=*/true);
    if (found == 0) return;
    if (found != wxNOT_FOUND) m_entries.RemoveAt(found);
    // With a maximum of 3 and entries a, b, c, adding c gives c, a, b, while adding d gives d, a,
    // b.
    m_entries.Insert(path, 0);
    while (static_cast<int>(m_entries.size()) > m_maximum) m_entries.RemoveAt(m_entries.size() - 1);
    RebuildMenu();
}

void RecentList::AppendEntry(const wxString& path) {
    if (path.empty() || static_cast<int>(m_entries.size()) >= m_maximum) return;
    m_entries.Add(path);
    RebuildMenu();
}

wxString RecentList::GetEntry(int i) const {
    if (i < 0 || i >= m_maximum || i >= static_cast<int>(m_entries.size())) return wxString();
    return m_entries[i];
}

wxString RecentList::HelpFor(const wxString& path) {
    return wxString::FromUTF8("Ouvrir le fichier \"") + path + wxS("\"");
}

void RecentList::RebuildMenu() {
    if (!m_menu) return;
    int n = static_cast<int>(m_menu->GetMenuItemCount());
    const int c = static_cast<int>(m_entries.size());
    if (n != c) {
        if (n == 1 && c == 0) return;   // the placeholder stays
        for (; n > c; --n) m_menu->Destroy(kFirstId + n - 1);
        // The placeholder already holds kFirstId and becomes entry 0: for three entries, only 5052
        // and 5053 are appended.
        for (; n < c; ++n) m_menu->Append(kFirstId + n, wxS("Recent Entry"), wxString());
    }
    for (int j = 0; j < n; ++j) {
        // A path holding '&' must show it, not turn the next letter into a mnemonic.
        m_menu->SetLabel(kFirstId + j, wxControl::EscapeMnemonics(m_entries[j]));
        m_menu->SetHelpString(kFirstId + j, HelpFor(m_entries[j]));
    }
    // The first item may still be disabled from its time as the placeholder.
    if (n > 0) m_menu->Enable(kFirstId, true);
}

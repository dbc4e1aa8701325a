#pragma once

// What the tests of the object, image and folder trees share: reading a tree's top level and the log.

#include "GuiTestKit.h"

#include <wx/log.h>
#include <wx/treectrl.h>

#include <string>
#include <vector>

namespace treekit {

// The texts of the root's children, in order.
inline std::vector<std::string> Children(wxTreeCtrl* tree) {
    std::vector<std::string> texts;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId item = tree->GetFirstChild(tree->GetRootItem(), cookie); item.IsOk();
         item = tree->GetNextChild(tree->GetRootItem(), cookie))
        texts.push_back(tree->GetItemText(item).utf8_string());
    return texts;
}

// The root's text, then its children's.
inline std::vector<std::string> Tree(wxTreeCtrl* tree) {
    std::vector<std::string> texts = Children(tree);
    texts.insert(texts.begin(), tree->GetItemText(tree->GetRootItem()).utf8_string());
    return texts;
}

// The root's n-th child; not ok when it has fewer.
inline wxTreeItemId Child(wxTreeCtrl* tree, size_t n) {
    wxTreeItemIdValue cookie;
    wxTreeItemId item = tree->GetFirstChild(tree->GetRootItem(), cookie);
    while (item.IsOk() && n--)
        item = tree->GetNextChild(tree->GetRootItem(), cookie);
    return item;
}

inline bool LoggedAt(wxLogLevel level, const std::string& text) {
    for (const guikit::LogRecord& record : guikit::Logged())
        if (record.level == level && record.text == text)
            return true;
    return false;
}

}  // namespace treekit

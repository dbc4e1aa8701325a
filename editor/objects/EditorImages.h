#pragma once

// The image-bank panel: a tree of the game's image names, all of them or those of one folder, a
// preview of the image last selected, a search, and the context menu's commands on the bank.

#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/treebase.h>

#include <string>

class Game;
class needReload;
class wxStaticBitmap;
class wxTreeCtrl;
class wxTreeEvent;

class EditorImages : public wxPanel {
public:
    // The tree holds only the root "Toutes les images", collapsed, until RefreshImagesTree runs.
    EditorImages(wxWindow* parent, Game* game, needReload* reload);
    ~EditorImages() override;

    // Root "Toutes les images" with every image name in bank order, or, when a folder is shown,
    // the root bearing the folder's name with its entries. A shown folder that no longer exists in
    // the game falls back to all images. The current item is cleared with the old items.
    void RefreshImagesTree();

    // The commands, as the context menu, the buttons and the tree's label editing run them.
    void StartRename();
    void ChangeImageFile();
    void AddImages();
    void DeleteImage();
    void AddExistingImageToFolder();
    void RemoveImageFromFolder();
    void ChooseShownFolder();
    void SearchImage();

    // The index of the shown folder in the game's folder list, looked up by name each time, so it
    // never names another folder after the list changed; -1 in the all-images view.
    int ShownFolderIndex() const;

    wxTreeCtrl* GetTree() const { return m_tree; }
    wxStaticBitmap* GetPreview() const { return m_preview; }
    wxMenu& GetContextMenu() { return m_menu; }
    wxTreeItemId GetCurrentItem() const { return m_current; }

    Game* game;                // not owned; the main frame's game outlives the panel
    needReload* reload;        // not owned; the main frame's record outlives the panel
    std::string folderShown;   // empty: all images

private:
    void BuildLayout();
    void RecordItem(const wxTreeItemId& item);
    void ShowPreview(const std::string& file);
    // True when the current item is an image item; otherwise says so on the status line.
    bool HasImageItem() const;
    void EnableFolderCommands(bool enable);
    void SetImagesChanged();
    void OnBeginLabelEdit(wxTreeEvent& event);
    void OnEndLabelEdit(wxTreeEvent& event);

    wxMenu m_menu;
    wxMenuItem* m_addToFolderItem = nullptr;        // owned by m_menu
    wxMenuItem* m_removeFromFolderItem = nullptr;   // owned by m_menu
    wxTreeCtrl* m_tree = nullptr;
    wxStaticBitmap* m_preview = nullptr;
    std::string m_nameAtEditStart;
    wxTreeItemId m_current;   // cleared whenever its item may be gone (rebuild, deletion)
};

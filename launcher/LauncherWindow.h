// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPointer>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <vector>

#include "Finding.h"
#include "GameProcess.h"
#include "Settings.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tarvelin::launcher {

class EditorWindow;

// The launcher's window: the game folder (the last one used, the sample the first time), its
// check report, and the buttons to choose another folder, check again, start the game there, open
// the folder in the file manager and make a new game from the sample. Also the game's scale.
class LauncherWindow : public QWidget {
    Q_OBJECT
public:
    // `settings` keeps the folder, the scale and full screen between runs; `gameProgram` may be "" when the
    // game was not found.
    LauncherWindow(Settings& settings, const QString& sampleFolder, const QString& gameProgram);
    ~LauncherWindow() override;

    // The game folder, as the file system's bytes.
    QByteArray Folder() const { return folder_; }
    // Makes the folder (the file system's bytes; QFile::encodeName of a name from Qt) the game
    // folder, remembers it and shows its check.
    void SelectFolder(const QByteArray& folder);

    // Opens the game editor on the game folder, or brings the open one to the front. Null where it
    // cannot open the folder: the teacher has been told why.
    EditorWindow* OpenEditor();
    // The editor when one is open.
    EditorWindow* Editor() const { return editor_; }
    // Checks the folder again and starts the game there, asking first when it has errors; false
    // when it did not start.
    bool Play();

    // How a folder is shown in the desktop's file manager; tests replace it.
    std::function<bool(const QUrl&)> OpenUrl;

    // The lines of room the status line keeps for every message (a longer one scrolls there).
    static constexpr int StatusLines = 3;

private:
    void CreateControls();
    // Shows the folder and its check; `remember` keeps it as the folder for the next runs too.
    void ShowFolder(const QByteArray& folder, bool remember);
    void Recheck();
    void ShowNotice();
    void Remember(const QString& key, const QVariant& value);
    void ShowReport();
    void ShowScale();
    QString ScaleSetting() const;
    // The frame the desktop draws round this window, which it draws round the game's as well.
    QSize Frame() const;

    void ChooseFolderClick();
    void PlayClick();
    void EditClick();
    void OpenFolderClick();
    void NewGameClick();
    void ConvertClick();
    void AboutClick();
    void ScaleChanged();
    void FullScreenChanged();
    void GameEnded(GameEnd end);
    void ShowGameStatus(const QString& text);

    Settings& settings_;
    QString sample_;
    QString game_;
    QByteArray folder_;
    // The folder remembered from the last run while it cannot be found (a memory stick not yet
    // inserted): the sample stands in for it until it is back or another folder is chosen.
    QByteArray missing_;
    std::vector<Finding> findings_;
    QPointer<EditorWindow> editor_;

    QLineEdit* folderLine_ = nullptr;
    QListWidget* report_ = nullptr;
    QComboBox* scale_ = nullptr;
    QCheckBox* fullScreen_ = nullptr;
    QLabel* scaleNote_ = nullptr;
    QLabel* notice_ = nullptr;
    QLabel* status_ = nullptr;
    QPushButton* convert_ = nullptr;
    GameProcess running_;  // the game started last
    QString gameFolder_;   // as shown
};

}  // namespace tarvelin::launcher

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QUrl>
#include <QWidget>
#include <functional>
#include <vector>

#include "Finding.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSettings;

namespace tarvelin::launcher {

// The launcher's window: the game folder (the last one used, the sample the first time), its
// check report, and the buttons to choose another folder, check again, start the game there, open
// the folder in the file manager and make a new game from the sample. Also the game's scale.
class LauncherWindow : public QWidget {
    Q_OBJECT
public:
    // `settings` keeps the folder and the scale between runs; `gameProgram` may be "" when the
    // game was not found.
    LauncherWindow(QSettings& settings, const QString& sampleFolder, const QString& gameProgram);

    QString Folder() const { return folder_; }
    // Makes the folder the game folder, remembers it and shows its check.
    void SelectFolder(const QString& folder);

    // How a folder is shown in the desktop's file manager; tests replace it.
    std::function<bool(const QUrl&)> OpenUrl;

private:
    void CreateControls();
    void Recheck();
    void ShowReport();
    void ShowScale();
    QString ScaleSetting() const;
    // The frame the desktop draws round this window, which it draws round the game's as well.
    QSize Frame() const;

    void ChooseFolderClick();
    void PlayClick();
    void OpenFolderClick();
    void NewGameClick();
    void ScaleChanged();

    QSettings& settings_;
    QString sample_;
    QString game_;
    QString folder_;
    std::vector<Finding> findings_;

    QLineEdit* folderLine_ = nullptr;
    QListWidget* report_ = nullptr;
    QComboBox* scale_ = nullptr;
    QLabel* scaleNote_ = nullptr;
    QLabel* status_ = nullptr;
};

}  // namespace tarvelin::launcher

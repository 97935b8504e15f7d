// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QUndoStack>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "EditCommands.h"
#include "Finding.h"
#include "GameTexts.h"

class QLabel;
class QListWidget;
class QListWidgetItem;
class QTabWidget;

namespace tarvelin::launcher {

class CardPreview;
struct LineFaces;
class PictureRow;
class TextField;
class TitlePreview;

// The game editor: the 31 texts of a game folder as a grid of fields (five themes, each a title
// and five questions, and the prize question), measured as the game will show them while the
// teacher types, beside a preview of the question card at its real size; the eight pictures, to
// be replaced by any picture; saving that never loses the old file; undo and redo of every change.
class EditorWindow : public QWidget {
    Q_OBJECT
public:
    EditorWindow(const QString& folder, const QString& sampleFolder);
    ~EditorWindow() override;

    QString Folder() const { return folder_; }
    bool Modified() const { return !undo_.isClean(); }
    // Before a game starts in this folder: with changes unsaved, asks whether to save them first
    // (the game reads the files). False when the teacher cancelled or the save failed.
    bool ReadyToPlay();
    QUndoStack& Undo() { return undo_; }
    // Writes the question file and the replaced pictures; false, with the reason shown, when it
    // could not.
    bool Save();

    // Starts the game in the folder; false when it did not start. Set by whoever opened the editor.
    std::function<bool()> Play;
    // Tells in the status line what became of the game the teacher started or asked for.
    void ShowStatus(const QString& text);
    // Asks for a picture file to take; "" when the teacher cancelled. Tests replace it.
    std::function<QString()> AskPicture;

signals:
    void Saved();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    enum class Answer { Save, Discard, Cancel };

    void CreateControls();
    void ScrollWhereTheScreenIsSmaller();
    QWidget* CreateQuestionsPage();
    QWidget* CreatePicturesPage();
    void CreateActions();
    void Open();
    void OpenPictures();

    GameTexts Texts() const;
    TextField& Field(int line) const { return *fields_[static_cast<std::size_t>(line - 1)]; }
    void FieldEdited(TextField& field, const QString& before, const QString& after);
    void FieldFocused(TextField& field);
    void TextChanged(int line);
    void Measure(int line);
    void MeasureAll();
    void MarkField(int line);
    void ShowFindings();
    void FindingClicked(QListWidgetItem* item);

    void ReplacePicture(int slot);
    void RestorePicture(int slot);
    void SwapPicture(int slot, const PictureVersion& version, const QString& what);
    void ShowPicture(int slot, const PictureVersion& version);
    void TakePictureFindings();
    QString SavePictures(bool& wrote);

    Answer AskToSave(const QString& objectName, const QString& question);
    void PlayClick();
    void SaveClick();
    void ShowState();

    QString folder_;
    QString sample_;
    QUndoStack undo_;
    int run_ = 0;          // the times a field was entered: edits of one run merge
    TextField* editing_ = nullptr;
    bool utf8_ = false;    // the file will be written in UTF-8
    QString utf8Why_;
    std::array<TextField*, QuestionLineCount> fields_{};
    std::array<std::vector<Finding>, QuestionLineCount> lineFindings_;
    std::array<bool, QuestionLineCount> missingLine_{};
    std::unique_ptr<LineFaces> faces_;  // the game's fonts, with the characters they lack

    std::array<PictureRow*, 8> pictureRows_{};
    std::array<PictureVersion, 8> pictures_;
    std::array<int, 8> savedPicture_{};   // the serial of the version the file holds
    std::array<int, 8> openedPicture_{};  // the serial of the version read at opening
    std::array<std::vector<Finding>, 8> pictureFindings_;
    int serial_ = 0;

    QLabel* notes_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QListWidget* findings_ = nullptr;
    QLabel* previewCaption_ = nullptr;
    TitlePreview* titlePreview_ = nullptr;
    CardPreview* card_ = nullptr;
    QLabel* status_ = nullptr;
};

}  // namespace tarvelin::launcher

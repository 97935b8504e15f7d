// SPDX-License-Identifier: GPL-3.0-or-later
#include "FolderDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "Guard.h"

namespace tarvelin::launcher {

namespace {

// Runs a modal folder chooser and hands back the first selected path. AskFolder sets the dialog up
// for one of two uses, an existing folder or a new name, and both pass through the same accept()
// override, which asks IsEmptyFolder how to close.
bool IsEmptyFolder(const QString& path) {
    // Hidden and system entries count as contents. A path that does not exist yet fails isDir(),
    // so it is never taken for an empty folder.
    return QFileInfo(path).isDir() && QDir(path).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

// For a new folder, QFileDialog goes into any existing folder named, so an empty one could never
// be chosen: this one takes it.
class NewFolderDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    // QDialog::accept() closes the dialog without QFileDialog's step into the folder. Other
    // choices, new names included, keep QFileDialog's own handling.
    void accept() override {
        Guarded([this] {
            const QStringList chosen = selectedFiles();
            if (!chosen.isEmpty() && IsEmptyFolder(chosen.front()))
                QDialog::accept();
            else
                QFileDialog::accept();
        });
    }
};

}  // namespace

QString AskFolder(QWidget* parent, const QString& objectName, const QString& title, const QString& start,
                  bool newFolder) {
    NewFolderDialog dialog(parent, title, start);
    dialog.setObjectName(objectName);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (newFolder) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);  // only folders to choose among
        dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Имя новой папки:"));
        dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Создать"));
    } else {
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Выбрать"));
    }
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Отмена"));
    // The second test keeps front() off an empty list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front();
}

}  // namespace tarvelin::launcher

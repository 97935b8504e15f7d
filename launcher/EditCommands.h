// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QImage>
#include <QString>
#include <QUndoCommand>
#include <functional>

namespace tarvelin::launcher {

class TextField;

// One change of a field's text. Typing on in the same field, without leaving it, merges into the
// same command, so that one undo takes back a run of typing rather than a letter.
class TextEdit : public QUndoCommand {
public:
    // `run` counts the times the teacher entered a field: edits of one run merge.
    TextEdit(TextField& field, QString before, QString after, int run);
    void undo() override;
    void redo() override;
    int id() const override { return 1; }
    bool mergeWith(const QUndoCommand* other) override;

private:
    TextField& field_;
    QString before_, after_;
    int run_;
};

// What one of the eight pictures is in the editor: the picture as the game will load it (null when
// it cannot), why not, and a serial number that tells one version from another.
struct PictureVersion {
    QImage picture;
    QString problem;
    int serial = 0;
};

// The replacement of a picture, by a new one or by the sample's.
class PictureSwap : public QUndoCommand {
public:
    using Show = std::function<void(int slot, const PictureVersion&)>;
    PictureSwap(int slot, PictureVersion before, PictureVersion after, Show show, const QString& text);
    void undo() override { show_(slot_, before_); }
    void redo() override { show_(slot_, after_); }

private:
    int slot_;
    PictureVersion before_, after_;
    Show show_;
};

}  // namespace tarvelin::launcher

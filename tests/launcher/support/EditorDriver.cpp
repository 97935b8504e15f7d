// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditorDriver.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

// Works a real editor window through key and mouse events and reads back what its widgets show.
// Widgets are looked up by object name at each call, so those names tie the driver to the editor.
// The constructor waits until the window is active, because typing and shortcuts go by the
// application's focus widget. Retype sets that focus itself, while Type expects it to be set
// already.
EditorDriver::EditorDriver(const QString& folder)
    : window_(std::make_unique<tarvelin::launcher::EditorWindow>(folder, QStringLiteral(TARVELIN_SAMPLE_DIR))) {
    window_->show();
    window_->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window_.get()));
}

EditorDriver::~EditorDriver() {
    // Closed without the question about unsaved changes: the test has looked at what it wanted.
    window_->hide();
}

QPlainTextEdit* EditorDriver::Field(int line) const {
    auto* field = window_->findChild<QPlainTextEdit*>(QStringLiteral("line%1").arg(line));
    // A missing field is reported and null is returned; Text and Retype use the result unchecked,
    // so they need a line that exists.
    EXPECT_NE(field, nullptr) << "line " << line;
    return field;
}

QPlainTextEdit* EditorDriver::Focused() const { return qobject_cast<QPlainTextEdit*>(QApplication::focusWidget()); }

QString EditorDriver::Text(int line) const { return Field(line)->toPlainText(); }

void EditorDriver::Retype(int line, const QString& text) {
    QPlainTextEdit* field = Field(line);
    field->setFocus();
    // The field is emptied by keys, not by setPlainText, which would clear its undo history.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    Type(text);
}

void EditorDriver::Type(const QString& text) {
    QWidget* field = QApplication::focusWidget();
    ASSERT_NE(field, nullptr);
    // QTest's own typing knows ASCII keys only; the text of a key event is what a field inserts.
    for (const QChar c : text) QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

void EditorDriver::Shortcut(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window_.get();
    QTest::keyClick(target, key, modifiers);
}

QString EditorDriver::Notes() const {
    auto* notes = window_->findChild<QLabel*>(QStringLiteral("openingNotes"));
    // isHidden is true only for a label hidden itself, so notes still count while a parent is out
    // of view.
    return notes && !notes->isHidden() ? notes->text() : QString();
}

QStringList EditorDriver::Findings() const {
    QStringList lines;
    auto* list = window_->findChild<QListWidget*>(QStringLiteral("findings"));
    for (int i = 0; list && i < list->count(); ++i) lines << list->item(i)->text();
    return lines;
}

void EditorDriver::ClickPicture(const QString& slot, const char* button) {
    // Tabs count from 0, so this brings up the second one before the button is clicked.
    window_->findChild<QTabWidget*>(QStringLiteral("tabs"))->setCurrentIndex(1);
    auto* row = window_->findChild<QWidget*>(QStringLiteral("picture_") + slot);
    ASSERT_NE(row, nullptr) << slot.toStdString();
    auto* push = row->findChild<QPushButton*>(QString::fromLatin1(button));
    ASSERT_NE(push, nullptr) << button;
    QTest::mouseClick(push, Qt::LeftButton);
}

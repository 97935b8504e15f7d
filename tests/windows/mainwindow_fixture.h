// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window's tests share beyond the program's windows: a question file and pictures of
// their own, ways to find and click the main window's controls, and what its board shows.
#pragma once
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QImageReader>
#include <QMessageBox>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTest>
#include <QTimer>
#include <memory>
#include <vector>

#include "Fonts.h"
#include "GameFolder.h"
#include "ImageButton.h"
#include "Label.h"
#include "MainLayout.h"
#include "MessageBoxes.h"
#include "ProgramWindows.h"
#include "QuestionGlyphs.h"

namespace mainwindow_test {

using namespace tarvelin;

using windows_test::Cell;
using windows_test::CellName;
using windows_test::QuestionName;

inline QByteArray Cp1251(const QString& text) {
    QStringEncoder encoder("windows-1251");
    return encoder.encode(text);
}

inline QString FromCp1251(const QByteArray& bytes) {
    QStringDecoder decoder("windows-1251");
    return decoder.decode(bytes);
}

// The 31 lines of a question file: titles "Тема t", questions "Вопрос t.l", "Призовой вопрос".
inline QStringList BankLines() {
    QStringList lines;
    for (int theme = 1; theme <= 5; ++theme) {
        lines << QStringLiteral("Тема %1").arg(theme);
        for (int level = 1; level <= 5; ++level) lines << QStringLiteral("Вопрос %1.%2").arg(theme).arg(level);
    }
    lines << QStringLiteral("Призовой вопрос");
    return lines;
}

inline QByteArray JoinLines(const QList<QByteArray>& lines) {
    QByteArray file;
    for (const QByteArray& line : lines) file += line + "\r\n";
    return file;
}

inline QByteArray Cp1251Bank() {
    QList<QByteArray> lines;
    for (const QString& line : BankLines()) lines << Cp1251(line);
    return JoinLines(lines);
}

// Pictures of our own, each one colour, so that a test can tell which file a button shows.
struct PictureFile {
    const char* path;
    QRgb colour;
    int size;
};
inline const std::vector<PictureFile>& PictureFiles() {
    static const std::vector<PictureFile> files = {
        {"im/mimo.bmp", qRgb(0, 0, 200), 44},   {"im/kor.bmp", qRgb(90, 90, 90), 44},
        {"im/priz.bmp", qRgb(250, 200, 0), 44}, {"im/1end.bmp", qRgb(10, 100, 10), 33},
        {"im/2end.bmp", qRgb(20, 110, 20), 33}, {"im/3end.bmp", qRgb(30, 120, 30), 33},
        {"im/4end.bmp", qRgb(40, 130, 40), 33}, {"im/5end.bmp", qRgb(50, 140, 50), 33},
    };
    return files;
}

inline QByteArray BmpBytes(QRgb colour, int size) {
    QImage image(size, size, QImage::Format_RGB888);
    image.fill(colour);
    image.setPixel(0, size - 1, qRgb(255, 255, 255));  // the transparent colour
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// A folder with our own question file and pictures.
inline std::unique_ptr<GameFolder> FixtureFolder() {
    auto folder = std::make_unique<GameFolder>(GameFolder::Start::Empty);
    folder->Write(QStringLiteral("que/vopros.txt"), Cp1251Bank());
    for (const PictureFile& file : PictureFiles())
        folder->Write(QString::fromLatin1(file.path), BmpBytes(file.colour, file.size));
    return folder;
}

// A picture as the file under the working directory holds it.
inline QImage FilePicture(const QString& relativePath) {
    QImageReader reader(relativePath, "bmp");
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

inline bool SamePicture(const QImage& a, const QImage& b) {
    return !a.isNull() && !b.isNull() && a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

// The picture of a fresh question button of the level, as the main window draws it.
inline QImage FreshQuestionPicture(int level) { return QuestionGlyph(level, Fonts::Sans(MainLayout::WindowFont)); }

// The program's four windows on a game folder of the test's own; the main window is shown by
// Start().
class MainWindowTest : public windows_test::ProgramWindows {
protected:
    MainWindowTest() : ProgramWindows(20240611, nullptr) {}

    void Start() {
        if (!folder_) UseFolder(FixtureFolder());
        Forma.Show();
    }

    using ProgramWindows::Click;

    template <class Widget = QWidget>
    Widget* Control(const QString& name) {
        return In<Widget>(Forma, name);
    }
    ImageButton* Button(const QString& name) { return Control<ImageButton>(name); }
    ImageButton* CellButton(Cell cell) { return Button(CellName(cell.row, cell.column)); }
    Label* LabelNamed(const QString& name) { return Control<Label>(name); }

    void Click(const QString& name) { Click(Forma, name); }
    void Click(Cell cell) { Click(CellName(cell.row, cell.column)); }

    // What the board shows of the rules' counts: the targets found (cells showing the deck or the
    // prize picture), and the questions owed (decks shown less question buttons showing a used
    // picture: each deck owes one question, each question shown pays one).
    int TargetsShown() {
        const QImage deck = FilePicture("im/kor.bmp"), prize = FilePicture("im/priz.bmp");
        int shown = 0;
        for (int row = 1; row <= 10; ++row)
            for (int column = 1; column <= 10; ++column) {
                const QImage picture = CellButton({row, column})->Picture();
                shown += SamePicture(picture, deck) || SamePicture(picture, prize) ? 1 : 0;
            }
        return shown;
    }
    int QuestionsOwedShown() {
        const QImage deck = FilePicture("im/kor.bmp");
        int owed = 0;
        for (int row = 1; row <= 10; ++row)
            for (int column = 1; column <= 10; ++column) owed += SamePicture(CellButton({row, column})->Picture(), deck) ? 1 : 0;
        for (int theme = 1; theme <= 5; ++theme)
            for (int level = 1; level <= 5; ++level)
                owed -= SamePicture(Button(QuestionName(theme, level))->Picture(),
                                    FilePicture(QStringLiteral("im/%1end.bmp").arg(level))) ? 1 : 0;
        return owed;
    }

    BoxRecorder boxes_;
};

}  // namespace mainwindow_test

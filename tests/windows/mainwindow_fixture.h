// What the main window's tests share: a game folder, the program's four windows on it, and ways to
// find and click the main window's controls and to get through the modal question window.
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

#include "CountingBeeper.h"
#include "Fonts.h"
#include "GameFolder.h"
#include "ImageButton.h"
#include "Label.h"
#include "MainWindow.h"
#include "MessageBoxes.h"
#include "Program.h"
#include "Random.h"
#include "question.h"

namespace mainwindow_test {

using namespace tarvelin;

struct Cell {
    int row, column;
};

inline QString CellName(int row, int column) {
    const int number = 10 * (row - 1) + column;
    return number < 10 ? QStringLiteral("sb0%1").arg(number) : QStringLiteral("sb%1").arg(number);
}

inline QString QuestionName(int theme, int level) { return QStringLiteral("spb%1%2").arg(theme).arg(level); }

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

// Counts the placement's draws, to show whether the fleet was placed.
class CountingRandom : public tarvelin::RandomSource {
public:
    explicit CountingRandom(std::uint64_t seed) : inner_(seed) {}
    unsigned Draw(unsigned n) override {
        ++draws;
        return inner_.Draw(n);
    }
    void Reseed() override { inner_.Reseed(); }
    int draws = 0;

private:
    tarvelin::ClockRandom inner_;
};

// The program's four windows on a game folder; the main window is shown by Start().
class MainWindowTest : public ::testing::Test {
protected:
    // The folder must be in place before the windows: the first activation reads it.
    void UseFolder(std::unique_ptr<GameFolder> folder) { folder_ = std::move(folder); }
    const GameFolder& Folder() const { return *folder_; }

    void Start() {
        if (!folder_) folder_ = FixtureFolder();
        program_ = std::make_unique<Program>(beeper_, random_);
        program_->Forma->Show();
    }

    Program& program() { return *program_; }
    TForma& Forma() { return *program_->Forma; }
    tarvelin::Rules& rules() { return program_->Forma->rules(); }

    template <class Widget = QWidget>
    Widget* Control(const QString& name) {
        auto* widget = program_->Forma->findChild<Widget*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    ImageButton* Button(const QString& name) { return Control<ImageButton>(name); }
    ImageButton* CellButton(Cell cell) { return Button(CellName(cell.row, cell.column)); }
    Label* LabelNamed(const QString& name) { return Control<Label>(name); }

    void Click(const QString& name) {
        QWidget* widget = Control(name);
        ASSERT_NE(widget, nullptr);
        QTest::mouseClick(widget, Qt::LeftButton);
    }
    void Click(Cell cell) { Click(CellName(cell.row, cell.column)); }

    // The cells of the placed board that hold the given kind, row after row.
    std::vector<Cell> CellsHolding(std::uint8_t kind) {
        std::vector<Cell> cells;
        for (int row = 1; row <= 10; ++row)
            for (int column = 1; column <= 10; ++column)
                if (Forma().board().ShipGrid[row][column] == kind) cells.push_back({row, column});
        return cells;
    }

    // Clicks a question button, closes the question window as soon as it is up modally and
    // returns the question text it was handed (a null string when it never came up).
    QString PickQuestion(const QString& name) {
        TForm1* question = program_->Form1.get();
        QString seen;
        QTimer poll;  // runs inside the modal showing's own loop
        poll.setInterval(1);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (!question->ShownModally()) return;
            poll.stop();
            seen = question->QuestionText;
            if (seen.isNull()) seen = QLatin1String("");
            question->Close();
        });
        poll.start();
        Click(name);
        return seen;
    }

    BoxRecorder boxes_;
    std::unique_ptr<GameFolder> folder_;
    CountingBeeper beeper_;
    CountingRandom random_{20240611};
    std::unique_ptr<Program> program_;
};

}  // namespace mainwindow_test

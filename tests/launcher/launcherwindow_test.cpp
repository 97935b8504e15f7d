// SPDX-License-Identifier: GPL-3.0-or-later
// The launcher's window driven offscreen: the folder, its report, starting the game there, a new
// game from the sample.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <filesystem>
#include <optional>
#include <sys/stat.h>

#include "CraftedFolder.h"
#include "Dialogs.h"
#include "FileName.h"
#include "FolderCheck.h"
#include "EditorWindow.h"
#include "LauncherWindow.h"
#include "GameStart.h"
#include "Settings.h"

namespace tarvelin::launcher {
namespace {

const QString Sample = QDir::cleanPath(QStringLiteral(TARVELIN_SAMPLE_DIR));

// A stand-in for the game: notes the folder it runs in, the scale and full screen it was given, and
// in a folder holding "stay", stays running until it is stopped (its process id in pid.txt). It
// ends with the exit code in "code", by a crash of its own where "crash" is, else well.
const QByteArray FakeGame =
    "#!/bin/sh\n"
    "echo $$ > pid.txt\n"
    "pwd -P > started.txt.part\necho \"$QT_SCALE_FACTOR\" >> started.txt.part\n"
    "echo \"$TARVELIN_FULL_SCREEN\" >> started.txt.part\nmv started.txt.part started.txt\n"
    "[ -f stay ] && exec sleep 60\n"
    "[ -f crash ] && kill -SEGV $$\n"
    "[ -f code ] && exit \"$(cat code)\"\n"
    "exit 0\n";

class LauncherWindowTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(temp_.isValid());
        game_ = temp_.filePath(QStringLiteral("tarvelin"));
        QFile script(game_);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(FakeGame);
        script.close();
        script.setPermissions(script.permissions() | QFile::ExeOwner);
        qunsetenv("TARVELIN_SCALE");
    }
    void TearDown() override { qunsetenv("TARVELIN_SCALE"); }

    std::unique_ptr<LauncherWindow> Open() {
        auto window = std::make_unique<LauncherWindow>(settings_, Sample, game_);
        window->show();
        return window;
    }
    template <class T = QWidget>
    static T* Find(QWidget& window, const char* name) {
        T* child = window.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    static QStringList Report(QWidget& window) {
        QStringList lines;
        auto* list = Find<QListWidget>(window, "report");
        for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
        return lines;
    }
    static void Click(QWidget& window, const char* button) { QTest::mouseClick(Find(window, button), Qt::LeftButton); }
    // The text of the message box of that name that a click on the button brings up, which is
    // then accepted; nothing if no such box came up.
    static std::optional<QString> MessageOnClick(QWidget& window, const char* button, const QString& box) {
        QString text;
        const auto seen = WhenDialogShows(box, [&text](QDialog* dialog) {
            text = static_cast<QMessageBox*>(dialog)->text();
            dialog->accept();
        });
        Click(window, button);
        if (!*seen) return std::nullopt;
        return text;
    }
    // The window on the folder, with its editor opened by «Редактировать…».
    std::unique_ptr<LauncherWindow> OpenWithEditor(const CraftedFolder& folder) {
        auto window = Open();
        window->SelectFolder(QFile::encodeName(folder.Path()));
        Click(*window, "edit");
        return window;
    }
    // Makes the stand-in game started in the folder stay running until it is stopped.
    static void KeepTheGameRunning(const CraftedFolder& folder) {
        QFile stay(folder.Path(QStringLiteral("stay")));
        ASSERT_TRUE(stay.open(QIODevice::WriteOnly));
    }
    // The process id the stand-in game noted in the folder; 0 when it noted none.
    static pid_t GamePid(const QString& folder) {
        QFile pidFile(QDir(folder).filePath(QStringLiteral("pid.txt")));
        if (!pidFile.open(QIODevice::ReadOnly)) return 0;
        return static_cast<pid_t>(pidFile.readAll().trimmed().toLongLong());
    }
    // Stops the game that stays running in the folder as someone outside would (SIGTERM to its
    // process), and waits until the status line says so.
    static void StopFromOutside(const QString& folder, QLabel& status) {
        const pid_t pid = GamePid(folder);
        ASSERT_GT(pid, 0);
        ::kill(pid, SIGTERM);
        EXPECT_TRUE(QTest::qWaitFor([&] { return status.text().contains(QStringLiteral("остановлен извне")); }, 10000));
    }
    // Picks the folder in the window's own folder dialog.
    static void ChooseFolder(QWidget& window, const QString& folder) {
        const auto seen = WhenDialogShows(QStringLiteral("FolderDialog"), [folder](QDialog* dialog) {
            auto* files = static_cast<QFileDialog*>(dialog);
            files->setDirectory(folder);
            dialog->accept();  // QFileDialog's own, as its button would
        });
        Click(window, "chooseFolder");
        EXPECT_TRUE(*seen);
    }
    static QStringList Started(const QString& folder) {
        const QString file = QDir(folder).filePath(QStringLiteral("started.txt"));
        // The game runs on its own; wait for its note to be complete.
        const bool done = QTest::qWaitFor([&] {
            QFile note(file);
            return note.open(QIODevice::ReadOnly) && note.readAll().count('\n') == 3;
        });
        if (!done) return {};
        QFile note(file);
        note.open(QIODevice::ReadOnly);
        QString text = QString::fromUtf8(note.readAll());
        text.chop(1);  // the last line's end
        return text.split(u'\n');  // the folder, the factor, full screen ("" or "1")
    }

    QTemporaryDir temp_;
    QString game_;
    Settings settings_{temp_.filePath(QStringLiteral("launcher.ini"))};
};

TEST_F(LauncherWindowTest, TheFirstTimeItShowsTheSampleGameReady) {
    const auto window = Open();
    EXPECT_EQ(QFile::decodeName(window->Folder()), Sample);
    EXPECT_EQ(Find<QLineEdit>(*window, "folder")->text(), QDir::toNativeSeparators(Sample));
    EXPECT_EQ(Report(*window), QStringList{QStringLiteral("Игра готова: ошибок и предупреждений нет.")});
    for (const char* button : {"play", "chooseFolder", "openFolder", "newGame", "recheck"}) Find(*window, button);
    EXPECT_EQ(Find<QPushButton>(*window, "play")->text(), QStringLiteral("Играть"));
    EXPECT_EQ(Find<QPushButton>(*window, "newGame")->text(), QStringLiteral("Новая игра…"));
}

TEST_F(LauncherWindowTest, AChosenFolderShowsItsReportWithErrorsAndWarningsMarkedAndIsRemembered) {
    CraftedFolder folder;
    folder.Remove(QStringLiteral("im/kor.bmp"));
    QList<QByteArray> lines = CraftedFolder::SampleLines();
    lines[0] = Cp1251(QStringLiteral("Математика"));
    folder.WriteLines(lines);
    {
        const auto window = Open();
        ChooseFolder(*window, folder.Path());
        EXPECT_EQ(QFile::decodeName(window->Folder()), QDir::cleanPath(folder.Path()));
        const QStringList expected = ReportLines(CheckGameFolder(QFile::encodeName(folder.Path())));
        EXPECT_EQ(Report(*window), expected);
        ASSERT_EQ(expected.size(), 3);
        auto* list = Find<QListWidget>(*window, "report");
        EXPECT_EQ(list->item(0)->data(Qt::UserRole).toString(), QStringLiteral("warning"));  // the wide title
        EXPECT_TRUE(list->item(0)->text().contains(QStringLiteral("строка 1")));
        EXPECT_EQ(list->item(1)->data(Qt::UserRole).toString(), QStringLiteral("error"));  // the missing picture
        EXPECT_TRUE(list->item(1)->text().contains(QStringLiteral("im/kor.bmp")));
        EXPECT_FALSE(list->item(0)->icon().isNull());
        EXPECT_TRUE(list->item(2)->text().startsWith(QStringLiteral("Игра не готова")));
    }
    const auto again = Open();
    EXPECT_EQ(QFile::decodeName(again->Folder()), QDir::cleanPath(folder.Path()));
}

TEST_F(LauncherWindowTest, ConvertRewritesAFileInAnotherEncodingAndChecksAgain) {
    CraftedFolder folder;
    QFile sample(QStringLiteral(TARVELIN_SAMPLE_DIR "/que/vopros.txt"));
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    const QByteArray original = sample.readAll();
    QStringDecoder windows("windows-1251");
    QStringEncoder koi8("KOI8-R");
    const QString text = windows(original);
    const QByteArray koi = koi8(QString(text).replace(u'«', u'"').replace(u'»', u'"').replace(u'—', u'-'));
    folder.Write(QStringLiteral("que/vopros.txt"), koi);
    const auto window = Open();
    auto* convert = Find<QPushButton>(*window, "convert");
    EXPECT_FALSE(convert->isVisible());  // the sample is right
    ChooseFolder(*window, folder.Path());
    ASSERT_TRUE(convert->isVisible());
    EXPECT_EQ(convert->text(), QStringLiteral("Перекодировать в Windows-1251"));
    EXPECT_TRUE(Report(*window).front().contains(QStringLiteral("KOI8-R"))) << Report(*window).front().toStdString();
    QTest::mouseClick(convert, Qt::LeftButton);
    EXPECT_EQ(Report(*window), QStringList{QStringLiteral("Игра готова: ошибок и предупреждений нет.")});
    EXPECT_FALSE(convert->isVisible());
    EXPECT_TRUE(Find<QLabel>(*window, "status")->text().contains(QStringLiteral("que/vopros.txt.bak")));
    QFile backup(folder.Path(QStringLiteral("que/vopros.txt.bak")));
    ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
    EXPECT_EQ(backup.readAll(), koi);
}

// A memory stick not inserted yet: its folder stays remembered, the sample stands in for this run
// only, and the folder is taken again once it is back.
TEST_F(LauncherWindowTest, AFolderRememberedButMissingIsKeptWhileTheSampleStandsIn) {
    CraftedFolder folder;
    const QString away = folder.Path() + QStringLiteral("-away");
    ASSERT_TRUE(QDir().rename(folder.Path(), away));
    settings_.setValue(QStringLiteral("folder"), folder.Path());
    const auto window = Open();
    EXPECT_EQ(QFile::decodeName(window->Folder()), Sample);
    EXPECT_EQ(settings_.value(QStringLiteral("folder")).toString(), folder.Path());
    EXPECT_EQ(Settings(settings_.File()).value(QStringLiteral("folder")).toString(), folder.Path());
    auto* notice = Find<QLabel>(*window, "notice");
    EXPECT_FALSE(notice->isHidden());
    EXPECT_TRUE(notice->text().contains(QDir::toNativeSeparators(folder.Path()))) << notice->text().toStdString();
    EXPECT_TRUE(notice->text().contains(QStringLiteral("«Выбрать папку…»")));

    ASSERT_TRUE(QDir().rename(away, folder.Path()));
    Click(*window, "recheck");
    EXPECT_EQ(QFile::decodeName(window->Folder()), QDir::cleanPath(folder.Path()));
    EXPECT_TRUE(notice->isHidden());
}

TEST_F(LauncherWindowTest, ASettingsFileThatIsNoFileIsToldInTheWindow) {
    const QString pipe = temp_.filePath(QStringLiteral("pipe.ini"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    Settings settings(pipe);
    LauncherWindow window(settings, Sample, game_);
    EXPECT_EQ(QFile::decodeName(window.Folder()), Sample);
    auto* notice = Find<QLabel>(window, "notice");
    EXPECT_TRUE(notice->text().contains(QStringLiteral("не обычный файл"))) << notice->text().toStdString();
}

// The box shows the factor the game will get; a setting that is no factor means the fitting one.
TEST_F(LauncherWindowTest, TheScaleBoxShowsWhatTheGameWillGetWhateverTheSettingHolds) {
    const struct {
        const char* setting;
        const char* shown;
    } cases[] = {{"nan", "по экрану"}, {"-1", "по экрану"}, {"1e308", "по экрану"}, {"abc", "по экрану"},
                 {"inf", "по экрану"}, {"", "по экрану"},   {"150%", "150%"},       {"1,5", "150%"},
                 {"1.1", "110%"}};
    for (const auto& c : cases) {
        settings_.setValue(QStringLiteral("scale"), QString::fromUtf8(c.setting));
        const auto window = Open();
        const QString setting = QString::fromUtf8(c.setting);
        const double factor = GameGoesFullScreen(setting) ? FullScreenGameScale() : GameScale(setting);
        const QString used = QStringLiteral("%1%").arg(qRound(factor * 100));
        EXPECT_EQ(Find<QComboBox>(*window, "scale")->currentText(), QString::fromUtf8(c.shown)) << c.setting;
        if (QString::fromUtf8(c.shown) != QStringLiteral("по экрану")) {
            EXPECT_EQ(used, QString::fromUtf8(c.shown)) << c.setting;
        }
        EXPECT_TRUE(Find<QLabel>(*window, "scaleNote")->text().contains(used)) << c.setting;
    }
}

TEST_F(LauncherWindowTest, PlayStartsTheGameInTheFolderWithTheScaleFactor) {
    CraftedFolder folder;
    qputenv("TARVELIN_SCALE", "150%");
    const auto window = Open();
    window->SelectFolder(QFile::encodeName(folder.Path()));
    Click(*window, "play");
    // Read before the event loop runs again: the stand-in soon ends, and the line then says so.
    EXPECT_TRUE(Find<QLabel>(*window, "status")->text().contains(QStringLiteral("150%")));
    const QStringList note = Started(folder.Path());
    ASSERT_EQ(note.size(), 3);
    EXPECT_EQ(note[0], QDir(folder.Path()).canonicalPath());
    EXPECT_EQ(note[1], QStringLiteral("1.5"));
}

TEST_F(LauncherWindowTest, PlayWithErrorsAsksOnceAndStartsOnlyWhenConfirmed) {
    CraftedFolder folder;
    folder.Remove(QStringLiteral("im/priz.bmp"));
    const auto window = Open();
    window->SelectFolder(QFile::encodeName(folder.Path()));

    QString asked;
    auto seen = WhenDialogShows(QStringLiteral("ConfirmPlay"), [&asked](QDialog* dialog) {
        auto* box = static_cast<QMessageBox*>(dialog);
        asked = box->text();
        for (QAbstractButton* button : box->buttons())
            if (button->objectName() != QStringLiteral("start")) button->click();
    });
    Click(*window, "play");
    EXPECT_TRUE(*seen);
    EXPECT_TRUE(asked.contains(QStringLiteral("ошибки: 1"))) << asked.toStdString();
    EXPECT_FALSE(QFile::exists(folder.Path(QStringLiteral("started.txt"))));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);  // no second question

    seen = WhenDialogShows(QStringLiteral("ConfirmPlay"), [](QDialog* dialog) {
        dialog->findChild<QPushButton*>(QStringLiteral("start"))->click();
    });
    Click(*window, "play");
    EXPECT_TRUE(*seen);
    const QStringList note = Started(folder.Path());
    ASSERT_EQ(note.size(), 3);
    EXPECT_EQ(note[0], QDir(folder.Path()).canonicalPath());
}

TEST_F(LauncherWindowTest, AboutShowsTheVersionAndTheLicence) {
    const auto window = Open();
    const QString shown = MessageOnClick(*window, "about", QStringLiteral("About")).value_or(QString());
    EXPECT_FALSE(shown.isEmpty()) << "the box came up";
    EXPECT_TRUE(shown.startsWith(QStringLiteral("tarvelin-start " TARVELIN_VERSION " "))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("GPL-3.0-or-later"))) << shown.toStdString();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(LauncherWindowTest, NewGameCopiesTheSampleIntoANewFolderThatPassesAndSelectsIt) {
    const QString parent = temp_.filePath(QStringLiteral("games"));
    QDir().mkpath(parent);
    QString offered;
    const auto seen = WhenDialogShows(QStringLiteral("NewGameDialog"), [parent, &offered](QDialog* dialog) {
        auto* files = static_cast<QFileDialog*>(dialog);
        offered = files->directory().path();
        files->setDirectory(parent);
        files->selectFile(QStringLiteral("Моя игра"));
        dialog->accept();
    });
    const auto window = Open();
    Click(*window, "newGame");
    EXPECT_TRUE(*seen);
    EXPECT_EQ(offered, QDir::homePath());  // not beside the sample, among the program's files
    const QString made = QDir(parent).filePath(QStringLiteral("Моя игра"));
    EXPECT_EQ(QFile::decodeName(window->Folder()), made);
    EXPECT_TRUE(QFile::exists(made + QStringLiteral("/que/vopros.txt")));
    EXPECT_TRUE(QFile::exists(made + QStringLiteral("/im/kor.bmp")));
    EXPECT_TRUE(CheckGameFolder(QFile::encodeName(made)).empty());
    EXPECT_EQ(Report(*window), QStringList{QStringLiteral("Игра готова: ошибок и предупреждений нет.")});
    EXPECT_EQ(settings_.value(QStringLiteral("folder")).toString(), made);
    ASSERT_NE(window->Editor(), nullptr) << "the new game opens in the editor";
    EXPECT_EQ(window->Editor()->Folder(), made);
    EXPECT_TRUE(window->Editor()->isVisible());
}

TEST_F(LauncherWindowTest, EditOpensTheEditorOnTheGameFolderAndWhatItSavesIsCheckedAgain) {
    CraftedFolder folder;
    const auto window = OpenWithEditor(folder);
    EditorWindow* editor = window->Editor();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->Folder(), QFile::decodeName(window->Folder()));
    auto* title = editor->findChild<QPlainTextEdit*>(QStringLiteral("line7"));
    title->setPlainText(QStringLiteral("Очень длинное название темы"));
    EXPECT_TRUE(editor->Save());
    EXPECT_TRUE(Report(*window).join(u'\n').contains(QStringLiteral("строка 7"))) << "checked again after the save";
    Click(*window, "edit");
    EXPECT_EQ(window->Editor(), editor) << "one editor, brought to the front";
}

// Changes typed in the editor and not saved would not reach the game: the launcher's «Играть» asks
// about them as the editor's own does.
TEST_F(LauncherWindowTest, PlayAsksAboutTheEditorsUnsavedChangesAndStartsTheGameOnTheSavedFiles) {
    CraftedFolder folder;
    const auto window = OpenWithEditor(folder);
    EditorWindow* editor = window->Editor();
    ASSERT_NE(editor, nullptr);
    editor->findChild<QPlainTextEdit*>(QStringLiteral("line1"))->setPlainText(QStringLiteral("Растения"));
    ASSERT_TRUE(editor->Modified());
    const auto answer = [](const char* button) {
        return WhenDialogShows(QStringLiteral("SaveBeforePlay"), [button](QDialog* dialog) {
            auto* push = dialog->findChild<QPushButton*>(QString::fromLatin1(button));
            ASSERT_NE(push, nullptr) << button;
            push->click();
        });
    };

    auto seen = answer("cancel");
    Click(*window, "play");
    EXPECT_TRUE(*seen);
    EXPECT_FALSE(QFile::exists(folder.Path(QStringLiteral("started.txt")))) << "cancelled: no game";
    EXPECT_TRUE(editor->Modified());

    seen = answer("save");
    Click(*window, "play");
    EXPECT_TRUE(*seen);
    ASSERT_EQ(Started(folder.Path()).size(), 3);
    EXPECT_FALSE(editor->Modified());
    QFile questions(folder.Path(QStringLiteral("que/vopros.txt")));
    ASSERT_TRUE(questions.open(QIODevice::ReadOnly));
    EXPECT_TRUE(questions.readLine().startsWith(Cp1251(QStringLiteral("Растения")))) << "the game reads the saved title";
}

// A folder unpacked byte for byte from a Windows archive: the game plays there, but the editor,
// which works on Qt's names, would find no file there and save into a folder of another name.
TEST_F(LauncherWindowTest, TheEditorDoesNotOpenAFolderWhoseNameIsNoUtf8AndSaysWhy) {
    const QByteArray folder = QFile::encodeName(temp_.path()) + "/\xC8\xE3\xF0\xE0 5\xC1";  // «Игра 5Б»
    std::filesystem::copy(Sample.toStdString(), folder.toStdString(), std::filesystem::copy_options::recursive);
    const auto window = Open();
    window->SelectFolder(folder);
    const QString told = MessageOnClick(*window, "edit", QStringLiteral("EditorCannotOpen")).value_or(QString());
    EXPECT_FALSE(told.isEmpty()) << "the box came up";
    EXPECT_TRUE(told.contains(QStringLiteral("«%1»").arg(ReadableFileName(folder)))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("Игра 5Б"))) << told.toStdString();
    EXPECT_EQ(window->Editor(), nullptr);
    // Qt lists no entry whose name it cannot give back: the folders are counted by their bytes.
    int folders = 0;
    for (const auto& entry : std::filesystem::directory_iterator(temp_.path().toStdString()))
        folders += entry.is_directory() ? 1 : 0;
    EXPECT_EQ(folders, 1) << "no folder of another name";
}

// Qt's dialog for a new name goes into an existing folder; an empty one is taken as it is.
TEST_F(LauncherWindowTest, NewGameGoesIntoAnExistingEmptyFolderChosenInTheDialog) {
    const QString empty = temp_.filePath(QStringLiteral("Пустая"));
    ASSERT_TRUE(QDir().mkpath(empty));
    const auto seen = WhenDialogShows(QStringLiteral("NewGameDialog"), [this](QDialog* dialog) {
        auto* files = static_cast<QFileDialog*>(dialog);
        files->setDirectory(temp_.path());
        files->selectFile(QStringLiteral("Пустая"));
        dialog->accept();
        if (dialog->isVisible()) dialog->reject();  // not taken: end the test instead of waiting
    });
    const auto window = Open();
    Click(*window, "newGame");
    EXPECT_TRUE(*seen);
    EXPECT_EQ(QFile::decodeName(window->Folder()), empty);
    EXPECT_TRUE(QFile::exists(empty + QStringLiteral("/que/vopros.txt")));
}

TEST_F(LauncherWindowTest, OpenFolderHandsTheFolderToTheFileManager) {
    const auto window = Open();
    QUrl opened;
    window->OpenUrl = [&opened](const QUrl& url) {
        opened = url;
        return true;
    };
    Click(*window, "openFolder");
    EXPECT_EQ(opened, QUrl::fromLocalFile(Sample));
}

TEST_F(LauncherWindowTest, TheScaleChosenIsKeptAndPassedToTheGame) {
    CraftedFolder folder;
    {
        const auto window = Open();
        window->SelectFolder(QFile::encodeName(folder.Path()));
        auto* scale = Find<QComboBox>(*window, "scale");
        const int index = scale->findText(QStringLiteral("200%"));
        ASSERT_GE(index, 0);
        scale->setCurrentIndex(index);
        emit scale->activated(index);
        EXPECT_EQ(settings_.value(QStringLiteral("scale")).toString(), QStringLiteral("2"));
        EXPECT_TRUE(Find<QLabel>(*window, "scaleNote")->text().contains(QStringLiteral("200%")));
        Click(*window, "play");
        const QStringList note = Started(folder.Path());
        ASSERT_EQ(note.size(), 3);
        EXPECT_EQ(note[1], QStringLiteral("2"));
    }
    qputenv("TARVELIN_SCALE", "1.25");
    const auto window = Open();
    EXPECT_FALSE(Find<QComboBox>(*window, "scale")->isEnabled());
    EXPECT_TRUE(Find<QLabel>(*window, "scaleNote")->text().contains(QStringLiteral("125%")));
}

// Full screen is a setting of its own, remembered like the scale: the game then takes the factor
// that fits the whole screen, and the scale cannot be chosen meanwhile.
TEST_F(LauncherWindowTest, FullScreenIsRememberedAndPassedToTheGame) {
    CraftedFolder folder;
    {
        const auto window = Open();
        window->SelectFolder(QFile::encodeName(folder.Path()));
        auto* full = Find<QCheckBox>(*window, "fullScreen");
        EXPECT_EQ(full->text(), QStringLiteral("Во весь экран"));
        EXPECT_FALSE(full->isChecked());
        QTest::mouseClick(full, Qt::LeftButton);
        EXPECT_TRUE(settings_.value(QStringLiteral("fullScreen")).toBool());
        EXPECT_FALSE(Find<QComboBox>(*window, "scale")->isEnabled());
        EXPECT_TRUE(Find<QLabel>(*window, "scaleNote")->text().contains(QStringLiteral("во весь экран")));
    }
    const auto window = Open();
    EXPECT_TRUE(Find<QCheckBox>(*window, "fullScreen")->isChecked());
    window->SelectFolder(QFile::encodeName(folder.Path()));
    Click(*window, "play");
    EXPECT_TRUE(Find<QLabel>(*window, "status")->text().contains(QStringLiteral("во весь экран")));
    const QStringList note = Started(folder.Path());
    ASSERT_EQ(note.size(), 3);
    EXPECT_EQ(note[1], QString()) << "no factor: the game takes the screen's";
    EXPECT_EQ(note[2], QStringLiteral("1"));
}

// A factor fixed on a larger screen, at which the game's window does not fit this one, is said
// beside the setting before it is used.
TEST_F(LauncherWindowTest, AFixedScaleThatDoesNotFitTheScreenIsWarnedOf) {
    const QString warning = QStringLiteral("окно игры не поместится на этом экране");
    settings_.setValue(QStringLiteral("scale"), QStringLiteral("2"));
    {
        const auto window = Open();  // the offscreen screen is 800 x 600
        EXPECT_TRUE(Find<QLabel>(*window, "scaleNote")->text().contains(warning));
    }
    qputenv("TARVELIN_SCALE", "1.5");
    EXPECT_TRUE(Find<QLabel>(*Open(), "scaleNote")->text().contains(warning)) << "fixed outside as well";
    qunsetenv("TARVELIN_SCALE");
    settings_.setValue(QStringLiteral("scale"), QStringLiteral("auto"));
    EXPECT_FALSE(Find<QLabel>(*Open(), "scaleNote")->text().contains(warning)) << "the factor chosen to fit";
}

// Left to the screen on one too small for the framed window even at the smallest factor (the
// offscreen screen, 800 x 600), the game goes full screen and the note says so and why; a factor
// the teacher fixed is kept there, with its warning.
TEST_F(LauncherWindowTest, OnAScreenTooSmallForTheFramedGameItGoesFullScreen) {
    CraftedFolder folder;
    settings_.setValue(QStringLiteral("scale"), QStringLiteral("auto"));
    {
        const auto window = Open();
        window->SelectFolder(QFile::encodeName(folder.Path()));
        EXPECT_EQ(Find<QLabel>(*window, "scaleNote")->text(),
                  QStringLiteral("игра откроется во весь экран в масштабе 60%: её окно не поместилось бы на этом "
                                 "экране и в масштабе 75%"));
        EXPECT_TRUE(Find<QComboBox>(*window, "scale")->isEnabled()) << "a factor can still be fixed";
        EXPECT_FALSE(Find<QCheckBox>(*window, "fullScreen")->isChecked()) << "not the teacher's setting";
        Click(*window, "play");
        EXPECT_TRUE(Find<QLabel>(*window, "status")->text().contains(QStringLiteral("во весь экран, масштаб 60%")));
        const QStringList note = Started(folder.Path());
        ASSERT_EQ(note.size(), 3);
        EXPECT_EQ(note[1], QString()) << "no factor: the game takes the screen's";
        EXPECT_EQ(note[2], QStringLiteral("1"));
    }
    EXPECT_EQ(settings_.value(QStringLiteral("fullScreen"), false).toBool(), false);
    settings_.setValue(QStringLiteral("scale"), QStringLiteral("0.75"));
    const auto window = Open();
    EXPECT_EQ(Find<QLabel>(*window, "scaleNote")->text(),
              QStringLiteral("игра откроется в масштабе 75%: окно игры не поместится на этом экране"));
}

// The longest note beside the scale box wraps within the window's width: the window stays as
// wide as it opens, and all of the note is shown.
TEST_F(LauncherWindowTest, TheLongestScaleNoteWidensNoWindow) {
    const int opened = Open()->width();
    qputenv("TARVELIN_SCALE", "2");  // fixed outside, and too large for the offscreen screen
    const auto window = Open();
    QCoreApplication::processEvents();
    auto* note = Find<QLabel>(*window, "scaleNote");
    EXPECT_TRUE(note->text().contains(QStringLiteral("задан переменной TARVELIN_SCALE: окно игры не поместится")));
    EXPECT_EQ(window->width(), opened);
    EXPECT_LE(window->minimumSizeHint().width(), opened);
    EXPECT_GE(note->height(), note->heightForWidth(note->width())) << "every line of it";
    EXPECT_LE(note->geometry().right(), window->width());
}

// A factor fixed by TARVELIN_SCALE is what the disabled box shows, whatever the setting holds;
// the setting stays as it was, for the runs without the variable.
TEST_F(LauncherWindowTest, TheScaleBoxShowsTheFactorOfTheVariableAndKeepsTheSetting) {
    const struct {
        const char* setting;
        const char* variable;
        const char* shown;
        const char* shownWithout;
    } cases[] = {{"auto", "1.5", "150%", "по экрану"},
                 {"2", "150%", "150%", "200%"},
                 {"1.25", " 1,3 ", "130%", "125%"},
                 {"anything", "0.75", "75%", "по экрану"}};
    for (const auto& c : cases) {
        settings_.setValue(QStringLiteral("scale"), QString::fromUtf8(c.setting));
        qputenv("TARVELIN_SCALE", c.variable);
        {
            const auto window = Open();
            auto* box = Find<QComboBox>(*window, "scale");
            EXPECT_FALSE(box->isEnabled()) << c.variable;
            EXPECT_EQ(box->currentText(), QString::fromUtf8(c.shown)) << c.variable;
            EXPECT_TRUE(Find<QLabel>(*window, "scaleNote")->text().startsWith(QString::fromUtf8(c.shown))) << c.variable;
        }
        EXPECT_EQ(settings_.value(QStringLiteral("scale")).toString(), QString::fromUtf8(c.setting)) << c.variable;
        qunsetenv("TARVELIN_SCALE");
        const auto window = Open();
        EXPECT_TRUE(Find<QComboBox>(*window, "scale")->isEnabled());
        EXPECT_EQ(Find<QComboBox>(*window, "scale")->currentText(), QString::fromUtf8(c.shownWithout)) << c.setting;
    }
}

// «Играть» while the game it started still runs brings that game to the front and starts no
// second one; once the game has ended, «Играть» starts a new one.
TEST_F(LauncherWindowTest, PlayWhileItsGameStillRunsStartsNoSecondGame) {
    CraftedFolder folder;
    KeepTheGameRunning(folder);
    const auto window = Open();
    window->SelectFolder(QFile::encodeName(folder.Path()));
    Click(*window, "play");
    ASSERT_EQ(Started(folder.Path()).size(), 3);
    const pid_t pid = GamePid(folder.Path());
    ASSERT_GT(pid, 0);
    QFile::remove(folder.Path(QStringLiteral("started.txt")));

    Click(*window, "play");
    const QString status = Find<QLabel>(*window, "status")->text();
    EXPECT_TRUE(status.contains(QStringLiteral("ещё идёт"))) << status.toStdString();
    QTest::qWait(300);
    EXPECT_FALSE(QFile::exists(folder.Path(QStringLiteral("started.txt")))) << "a second game was started";

    ::kill(pid, SIGTERM);
    ASSERT_TRUE(QTest::qWaitFor([pid] { return ::kill(pid, 0) != 0; }, 5000));
    QFile::remove(folder.Path(QStringLiteral("stay")));
    Click(*window, "play");
    EXPECT_EQ(Started(folder.Path()).size(), 3) << "the game ended: a new one starts";
}

// Started from the editor, the game's state is told in the editor's status line too: that it
// started, that it still runs when «Играть» is pressed again there, and that it ended.
TEST_F(LauncherWindowTest, TheEditorTellsWhatBecameOfTheGameItStarted) {
    CraftedFolder folder;
    KeepTheGameRunning(folder);
    const auto window = Open();
    window->SelectFolder(QFile::encodeName(folder.Path()));
    Click(*window, "edit");
    EditorWindow* editor = window->Editor();
    ASSERT_NE(editor, nullptr);
    auto* said = Find<QLabel>(*editor, "status");
    const auto saysAsTheLauncher = [&](const char* part) {
        const QString launcher = Find<QLabel>(*window, "status")->text();
        EXPECT_TRUE(said->text().contains(QString::fromUtf8(part))) << said->text().toStdString();
        EXPECT_EQ(said->text(), launcher);
    };

    Click(*editor, "play");
    ASSERT_EQ(Started(folder.Path()).size(), 3);
    saysAsTheLauncher("Игра запущена");
    Click(*editor, "play");
    saysAsTheLauncher("ещё идёт");
    StopFromOutside(folder.Path(), *said);
    saysAsTheLauncher("остановлен извне");
}

// The status line keeps room for a message of two lines: one that wraps ("the game still runs")
// moves none of the buttons above it, which the teacher may be about to press again.
TEST_F(LauncherWindowTest, AStatusOfTwoLinesMovesNoButton) {
    CraftedFolder folder;
    KeepTheGameRunning(folder);
    // A folder of a longer name, as a teacher's often is: the message then takes two lines.
    const QString named = temp_.filePath(QStringLiteral("Урок географии в пятом классе — моря, океаны и острова"));
    ASSERT_TRUE(QFile::link(folder.Path(), named));
    const auto window = Open();
    window->SelectFolder(QFile::encodeName(named));
    auto* status = Find<QLabel>(*window, "status");
    const auto placeOfPlay = [&] {
        window->layout()->activate();
        return Find(*window, "play")->mapTo(window.get(), QPoint(0, 0)).y();
    };
    ASSERT_TRUE(status->text().isEmpty());
    const int before = placeOfPlay();

    Click(*window, "play");
    ASSERT_EQ(Started(folder.Path()).size(), 3);
    EXPECT_EQ(placeOfPlay(), before) << status->text().toStdString();
    Click(*window, "play");
    ASSERT_TRUE(status->text().contains(QStringLiteral("ещё идёт"))) << status->text().toStdString();
    const int lines = status->heightForWidth(status->width()) / status->fontMetrics().lineSpacing();
    ASSERT_EQ(lines, 2) << status->text().toStdString();
    EXPECT_EQ(placeOfPlay(), before);

    StopFromOutside(folder.Path(), *status);
    EXPECT_EQ(placeOfPlay(), before);
}

// The status line keeps the same room for every message: one longer than it (a folder of a very
// long name) moves no button and scrolls within the room, so that all of it can be read there. The
// test runs at factor 1 and, as a test of its own, at factor 2.
TEST_F(LauncherWindowTest, AStatusOfAnyLengthKeepsItsRoomAndMovesNoButton) {
    CraftedFolder folder;
    KeepTheGameRunning(folder);
    QString named = temp_.path();
    for (const char* part : {"Уроки географии в пятых и шестых классах нашей школы", "Моря, океаны, острова и проливы",
                             "Повторение перед контрольной работой в конце четверти",
                             "Вторая команда: вопросы потруднее для тех, кто готов",
                             "Запасной вариант на случай, если первый уже все видели", "Окончательная редакция"})
        named += u'/' + QString::fromUtf8(part);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(named).path()));
    ASSERT_TRUE(QFile::link(folder.Path(), named));
    const auto window = Open();
    window->SelectFolder(QFile::encodeName(named));
    auto* status = Find<QLabel>(*window, "status");
    auto* area = Find<QScrollArea>(*window, "statusArea");
    // As the event loop lays the window out after a change of text: until nothing moves any more
    // (a scroll bar that comes or goes changes the width the text wraps to).
    const auto layOut = [&] {
        for (int pass = 0; pass < 10; ++pass) {
            const QRect before = status->geometry();
            QCoreApplication::processEvents();
            window->layout()->activate();
            if (status->geometry() == before) break;
        }
    };
    const auto placeOfPlay = [&] {
        layOut();
        return Find(*window, "play")->mapTo(window.get(), QPoint(0, 0)).y();
    };
    const auto lines = [&] { return status->heightForWidth(area->viewport()->width()) / status->fontMetrics().lineSpacing(); };
    ASSERT_TRUE(status->text().isEmpty());
    const int before = placeOfPlay();
    const int room = area->height();
    EXPECT_GE(area->viewport()->height(), LauncherWindow::StatusLines * status->fontMetrics().lineSpacing());
    EXPECT_EQ(area->verticalScrollBar()->maximum(), 0) << "nothing to scroll while it is empty";

    Click(*window, "play");
    ASSERT_EQ(Started(folder.Path()).size(), 3);
    Click(*window, "play");  // the game still runs: the longest message
    ASSERT_TRUE(status->text().contains(QStringLiteral("ещё идёт"))) << status->text().toStdString();
    layOut();
    ASSERT_GT(lines(), LauncherWindow::StatusLines) << status->text().toStdString();
    EXPECT_EQ(placeOfPlay(), before);
    EXPECT_EQ(area->height(), room);
    // All of it is there to scroll to: the label as tall as its text, the scroll bar reaching its end.
    QScrollBar* bar = area->verticalScrollBar();
    EXPECT_GE(status->height(), status->heightForWidth(status->width()));
    EXPECT_EQ(bar->maximum(), status->height() - area->viewport()->height());
    EXPECT_FALSE(bar->isHidden());

    StopFromOutside(folder.Path(), *status);
    EXPECT_EQ(placeOfPlay(), before);
    EXPECT_EQ(area->height(), room);

    // A short message again: nothing to scroll.
    QFile::remove(folder.Path(QStringLiteral("stay")));
    window->SelectFolder(QFile::encodeName(folder.Path()));
    Click(*window, "play");
    ASSERT_TRUE(status->text().startsWith(QStringLiteral("Игра запущена"))) << status->text().toStdString();
    layOut();
    ASSERT_LE(lines(), LauncherWindow::StatusLines) << status->text().toStdString();
    EXPECT_EQ(bar->maximum(), 0) << status->text().toStdString();
    EXPECT_EQ(placeOfPlay(), before);
}

// Once the game has ended, the status line says so, and how: closed, ended with an error, crashed,
// or stopped from outside. The window goes on meanwhile: the end is heard in its event loop.
TEST_F(LauncherWindowTest, TheStatusLineTellsThatTheGameEndedAndHow) {
    const struct {
        const char* name;
        const char* file;  // what the stand-in finds in its folder
        QByteArray contents;
        const char* said;
    } cases[] = {
        {"closed", nullptr, {}, "закрыта."},
        {"error", "code", "3", "закрылась с ошибкой (код выхода 3)"},
        {"crash", "crash", {}, "аварийно завершилась"},
        {"stopped", "stay", {}, "остановлен извне (сигнал 15)"},
    };
    for (const auto& c : cases) {
        CraftedFolder folder;
        if (c.file) {
            QFile note(folder.Path(QString::fromLatin1(c.file)));
            ASSERT_TRUE(note.open(QIODevice::WriteOnly));
            note.write(c.contents);
        }
        const auto window = Open();
        window->SelectFolder(QFile::encodeName(folder.Path()));
        Click(*window, "play");
        ASSERT_EQ(Started(folder.Path()).size(), 3) << c.name;
        auto* status = Find<QLabel>(*window, "status");
        if (std::string_view(c.name) == "stopped") {
            EXPECT_TRUE(status->text().startsWith(QStringLiteral("Игра запущена"))) << status->text().toStdString();
            const pid_t pid = GamePid(folder.Path());
            ASSERT_GT(pid, 0);
            ::kill(pid, SIGTERM);
        }
        const QString expected = QString::fromUtf8(c.said);
        EXPECT_TRUE(QTest::qWaitFor([&] { return status->text().contains(expected); }, 10000))
            << c.name << ": " << status->text().toStdString();
        EXPECT_TRUE(status->text().contains(QDir::toNativeSeparators(folder.Path()).section(u'/', -1))) << c.name;
    }
}

}  // namespace
}  // namespace tarvelin::launcher

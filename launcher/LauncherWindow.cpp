// SPDX-License-Identifier: GPL-3.0-or-later
#include "LauncherWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <csignal>

#include "Arguments.h"
#include "Controls.h"
#include "EditorWindow.h"
#include "ErrorReport.h"
#include "FileName.h"
#include "FolderCheck.h"
#include "FolderConversion.h"
#include "FolderSetting.h"
#include "FolderDialog.h"
#include "GameStart.h"
#include "Guard.h"
#include "NewGame.h"
#include "OwnScale.h"
#include "ScaleFactor.h"
#include "WindowSystem.h"

namespace tarvelin::launcher {

namespace {

const QString FolderKey = QStringLiteral("folder");
const QString ScaleKey = QStringLiteral("scale");
const QString FullScreenKey = QStringLiteral("fullScreen");
const QString Caption = QStringLiteral("Тарвелин");

QString Percent(double factor) { return QStringLiteral("%1%").arg(qRound(factor * 100)); }

}  // namespace

LauncherWindow::LauncherWindow(Settings& settings, const QString& sampleFolder, const QString& gameProgram)
    : settings_(settings), sample_(sampleFolder), game_(gameProgram) {
    setObjectName(QStringLiteral("Launcher"));
    setWindowTitle(QStringLiteral("Тарвелин — подготовка и запуск игры"));
    OpenUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    running_.Ended = [this](GameEnd end) { GameEnded(end); };
    CreateControls();
    ResizeToOpen(*this, LauncherWindowWidth, LauncherWindowHeight);

    const QByteArray remembered = FolderFromSetting(settings_.value(FolderKey));
    const QByteArray sample = QFile::encodeName(sample_);
    if (remembered.isEmpty()) {
        ShowFolder(sample, true);
    } else if (IsFolder(remembered)) {
        ShowFolder(remembered, true);
    } else {
        missing_ = remembered;  // still remembered: it may come back
        ShowFolder(sample, false);
    }
    ShowScale();
}

LauncherWindow::~LauncherWindow() { delete editor_.data(); }

void LauncherWindow::CreateControls() {
    auto* layout = new QVBoxLayout(this);

    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(new QLabel(QStringLiteral("Папка игры:"), this));
    folderLine_ = new QLineEdit(this);
    folderLine_->setObjectName(QStringLiteral("folder"));
    folderLine_->setReadOnly(true);
    folderRow->addWidget(folderLine_, 1);
    auto* choose = NamedButton(this, QStringLiteral("chooseFolder"), QStringLiteral("Выбрать папку…"));
    folderRow->addWidget(choose);
    layout->addLayout(folderRow);

    notice_ = new QLabel(this);
    notice_->setObjectName(QStringLiteral("notice"));
    notice_->setTextFormat(Qt::PlainText);
    notice_->setWordWrap(true);
    notice_->setStyleSheet(QStringLiteral("color: #a00000"));
    layout->addWidget(notice_);

    layout->addWidget(new QLabel(QStringLiteral("Проверка папки:"), this));
    report_ = new QListWidget(this);
    report_->setObjectName(QStringLiteral("report"));
    report_->setWordWrap(true);
    report_->setAlternatingRowColors(true);
    layout->addWidget(report_, 1);

    auto* scaleRow = new QHBoxLayout;
    scaleRow->addWidget(new QLabel(QStringLiteral("Масштаб окон игры:"), this));
    scale_ = new QComboBox(this);
    scale_->setObjectName(QStringLiteral("scale"));
    scale_->addItem(QStringLiteral("по экрану"), QStringLiteral("auto"));
    for (int percent = 75; percent <= 300; percent += 25)
        scale_->addItem(QStringLiteral("%1%").arg(percent), QString::number(percent / 100.0));
    scaleRow->addWidget(scale_);
    fullScreen_ = new QCheckBox(QStringLiteral("Во весь экран"), this);
    fullScreen_->setObjectName(QStringLiteral("fullScreen"));
    fullScreen_->setToolTip(QStringLiteral("Для проектора: без рамки, во весь экран. В игре F11 и Esc переключают."));
    scaleRow->addWidget(fullScreen_);
    scaleNote_ = new QLabel(this);
    scaleNote_->setObjectName(QStringLiteral("scaleNote"));
    // Its longest note (a fixed factor too large for this screen) wraps rather than widening the
    // window beyond the screen.
    scaleNote_->setWordWrap(true);
    scaleRow->addWidget(scaleNote_, 1);
    layout->addLayout(scaleRow);

    auto* buttons = new QHBoxLayout;
    auto* play = NamedButton(this, QStringLiteral("play"), QStringLiteral("Играть"));
    play->setDefault(true);
    auto* edit = NamedButton(this, QStringLiteral("edit"), QStringLiteral("Редактировать…"));
    auto* recheck = NamedButton(this, QStringLiteral("recheck"), QStringLiteral("Проверить снова"));
    auto* open = NamedButton(this, QStringLiteral("openFolder"), QStringLiteral("Открыть папку"));
    auto* fresh = NamedButton(this, QStringLiteral("newGame"), QStringLiteral("Новая игра…"));
    // Only there while the question file's encoding is what is wrong.
    convert_ = NamedButton(this, QStringLiteral("convert"), QStringLiteral("Перекодировать в Windows-1251"));
    convert_->setVisible(false);
    for (QPushButton* button : {play, edit, recheck, open, fresh, convert_}) buttons->addWidget(button);
    buttons->addStretch(1);
    auto* about = NamedButton(this, QStringLiteral("about"), QStringLiteral("О программе"));
    buttons->addWidget(about);
    layout->addLayout(buttons);

    // The status line has the same room for every message, three lines: a message that took more
    // would push the buttons above it up, away from under the pointer of a teacher about to press
    // «Играть» again. A longer one (a folder of a very long name) scrolls within it, so that all of
    // it can still be read where it stands; nothing of it hides in a tooltip.
    status_ = MessageLabel(this, QStringLiteral("status"));
    status_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* statusArea = new QScrollArea(this);
    statusArea->setObjectName(QStringLiteral("statusArea"));
    statusArea->setFrameShape(QFrame::NoFrame);
    statusArea->setWidgetResizable(true);
    statusArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    statusArea->setWidget(status_);
    const QMargins margins = status_->contentsMargins();
    statusArea->setFixedHeight(StatusLines * status_->fontMetrics().lineSpacing() + margins.top() + margins.bottom());
    layout->addWidget(statusArea);

    connect(choose, &QPushButton::clicked, this, [this] { Guarded([this] { ChooseFolderClick(); }); });
    connect(play, &QPushButton::clicked, this, [this] { Guarded([this] { PlayClick(); }); });
    connect(edit, &QPushButton::clicked, this, [this] { Guarded([this] { EditClick(); }); });
    connect(recheck, &QPushButton::clicked, this, [this] { Guarded([this] { Recheck(); }); });
    connect(open, &QPushButton::clicked, this, [this] { Guarded([this] { OpenFolderClick(); }); });
    connect(fresh, &QPushButton::clicked, this, [this] { Guarded([this] { NewGameClick(); }); });
    connect(convert_, &QPushButton::clicked, this, [this] { Guarded([this] { ConvertClick(); }); });
    connect(about, &QPushButton::clicked, this, [this] { Guarded([this] { AboutClick(); }); });
    connect(scale_, &QComboBox::activated, this, [this] { Guarded([this] { ScaleChanged(); }); });
    connect(fullScreen_, &QCheckBox::clicked, this, [this] { Guarded([this] { FullScreenChanged(); }); });
}

// The version and the licence, as --version prints them.
void LauncherWindow::AboutClick() {
    QMessageBox box(QMessageBox::Information, QStringLiteral("О программе"), QString::fromStdString(VersionText()),
                    QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("About"));
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void LauncherWindow::SelectFolder(const QByteArray& folder) {
    missing_.clear();
    ShowFolder(folder, true);
}

void LauncherWindow::ShowFolder(const QByteArray& folder, bool remember) {
    folder_ = AbsoluteFileName(folder);
    folderLine_->setText(ReadableFileName(folder_));
    if (remember) Remember(FolderKey, FolderSettingValue(folder_));
    status_->clear();
    ShowNotice();
    Recheck();
}

void LauncherWindow::Recheck() {
    if (!missing_.isEmpty() && IsFolder(missing_)) {
        const QByteArray back = missing_;  // SelectFolder forgets what is missing
        SelectFolder(back);             // the memory stick is in: back to the teacher's folder
        return;
    }
    findings_ = CheckGameFolder(folder_);
    ShowReport();
}

void LauncherWindow::Remember(const QString& key, const QVariant& value) {
    settings_.setValue(key, value);
    ShowNotice();
}

void LauncherWindow::ShowNotice() {
    QStringList notes;
    if (!missing_.isEmpty())
        notes << QStringLiteral("Папки игры %1 сейчас нет (может быть, не вставлена флешка). Вставьте её и нажмите "
                                "«Проверить снова» или выберите другую папку кнопкой «Выбрать папку…». Пока открыт "
                                "пример игры; запомненная папка не забыта.")
                     .arg(ReadableFileName(missing_));
    if (!settings_.Problem().isEmpty()) notes << settings_.Problem();
    notice_->setText(notes.join(u'\n'));
    notice_->setVisible(!notes.isEmpty());
}

void LauncherWindow::ShowReport() {
    report_->clear();
    convert_->setVisible(ConversionHelps(findings_));
    const QStringList lines = ReportLines(findings_);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        auto* item = new QListWidgetItem(lines[i], report_);
        if (i == static_cast<qsizetype>(findings_.size())) {
            QFont bold = item->font();
            bold.setBold(true);
            item->setFont(bold);
            item->setIcon(style()->standardIcon(HasErrors(findings_) ? QStyle::SP_MessageBoxCritical
                                                                     : QStyle::SP_DialogApplyButton));
            continue;
        }
        const bool error = SeverityOf(findings_[static_cast<std::size_t>(i)].kind) == Severity::Error;
        item->setData(Qt::UserRole, error ? QStringLiteral("error") : QStringLiteral("warning"));
        item->setIcon(style()->standardIcon(error ? QStyle::SP_MessageBoxCritical : QStyle::SP_MessageBoxWarning));
        item->setForeground(error ? QColor(0xA0, 0, 0) : QColor(0x80, 0x50, 0));
    }
}

QSize LauncherWindow::Frame() const { return frameGeometry().size() - geometry().size(); }

QString LauncherWindow::ScaleSetting() const { return settings_.value(ScaleKey, QStringLiteral("auto")).toString(); }

void LauncherWindow::ShowScale() {
    const QString setting = ScaleSetting();
    // The box shows what the game gets: a factor TARVELIN_SCALE fixes (the box is then disabled,
    // the setting kept for the runs without it), else one the setting fixes, else the fitting one,
    // as for "auto" (the setting may hold anything, written by hand).
    const std::optional<double> outside = ParseScale(qEnvironmentVariable("TARVELIN_SCALE").trimmed().toStdString());
    const bool fixedOutside = outside.has_value();
    const std::optional<double> fixed = outside ? outside : ParseScale(setting.trimmed().toStdString());
    const QString shown = fixed ? QString::number(*fixed) : QStringLiteral("auto");
    int index = scale_->findData(shown);
    if (index < 0) {
        scale_->addItem(Percent(*fixed), shown);
        index = scale_->count() - 1;
    }
    scale_->setCurrentIndex(index);
    const bool full = settings_.value(FullScreenKey, false).toBool();
    fullScreen_->setChecked(full);
    // Full screen, the game takes the factor that fits the whole screen.
    scale_->setEnabled(!fixedOutside && !full);
    if (full) {
        scaleNote_->setText(QStringLiteral("игра откроется во весь экран в масштабе %1").arg(Percent(FullScreenGameScale())));
        return;
    }
    // Left to the screen, a game whose window would not fit even at the smallest factor goes full
    // screen: seen whole, and the teacher is told why.
    if (GameGoesFullScreen(setting, Frame())) {
        scaleNote_->setText(QStringLiteral("игра откроется во весь экран в масштабе %1: %2")
                                .arg(Percent(FullScreenGameScale()), QString::fromStdString(FullScreenToFitReason())));
        return;
    }
    const double factor = GameScale(setting, Frame());
    QString note = fixedOutside ? QStringLiteral("%1 — задан переменной TARVELIN_SCALE").arg(Percent(factor))
                                : QStringLiteral("игра откроется в масштабе %1").arg(Percent(factor));
    // A factor fixed on a larger screen may be remembered here.
    if (ScaleFixed(setting) && !GameFits(factor, Frame())) note += QStringLiteral(": окно игры не поместится на этом экране");
    scaleNote_->setText(note);
}

void LauncherWindow::ScaleChanged() {
    Remember(ScaleKey, scale_->currentData().toString());
    ShowScale();
}

void LauncherWindow::FullScreenChanged() {
    Remember(FullScreenKey, fullScreen_->isChecked() ? QStringLiteral("true") : QStringLiteral("false"));
    ShowScale();
}

void LauncherWindow::ChooseFolderClick() {
    const QString start = IsFolder(folder_) ? QFile::decodeName(folder_) : QDir::homePath();
    const QString chosen = AskFolder(this, QStringLiteral("FolderDialog"), QStringLiteral("Папка игры"), start, false);
    if (!chosen.isEmpty()) SelectFolder(QFile::encodeName(chosen));
}

void LauncherWindow::PlayClick() {
    // The editor open on this folder may hold what the teacher just typed: the game reads the files.
    if (editor_ && editor_->isVisible() && editor_->Folder() == QFile::decodeName(folder_) && !editor_->ReadyToPlay())
        return;
    Play();
}

bool LauncherWindow::Play() {
    // A second game on top of the first would leave the class looking at one of two boards.
    if (running_.Running()) {
        const int windows = WindowSystem::BringToFront(running_.Pid());
        ShowGameStatus(windows > 0 ? QStringLiteral("Игра в папке %1 ещё идёт: её окно выведено на передний план. "
                                                      "Новая игра начнётся, когда эта будет закрыта.")
                                               .arg(gameFolder_)
                                     : QStringLiteral("Игра в папке %1 ещё идёт. Новая игра начнётся, когда эта будет "
                                                      "закрыта.")
                                               .arg(gameFolder_));
        return false;
    }
    Recheck();  // the teacher may have changed the files since
    const int errors = CountOf(findings_, Severity::Error);
    if (errors > 0) {
        QMessageBox box(QMessageBox::Warning, Caption,
                        QStringLiteral("В папке игры есть ошибки: %1. Игра может сломаться посреди урока.\n\n"
                                       "Всё равно начать игру?")
                            .arg(errors),
                        QMessageBox::NoButton, this);
        box.setObjectName(QStringLiteral("ConfirmPlay"));
        QPushButton* start = box.addButton(QStringLiteral("Начать"), QMessageBox::YesRole);
        start->setObjectName(QStringLiteral("start"));
        box.setDefaultButton(box.addButton(QStringLiteral("Не начинать"), QMessageBox::NoRole));
        box.exec();
        if (box.clickedButton() != start) return false;
    }
    if (game_.isEmpty()) {
        ErrorReport::Show(Caption, QStringLiteral("Не найдена программа игры tarvelin: её нет ни рядом с "
                                                  "tarvelin-start, ни в каталоге сборки, ни в PATH"));
        return false;
    }
    ShowScale();  // the desktop's frame round this window is known by now
    const bool full = settings_.value(FullScreenKey, false).toBool() || GameGoesFullScreen(ScaleSetting(), Frame());
    const double scale = full ? FullScreenGameScale() : GameScale(ScaleSetting(), Frame());
    if (!running_.Start(game_, folder_, {scale, full})) {
        ErrorReport::Show(Caption, QStringLiteral("Не удалось запустить игру «%1»").arg(game_));
        return false;
    }
    gameFolder_ = ReadableFileName(folder_);
    ShowGameStatus(QStringLiteral("Игра запущена в папке %1, %2масштаб %3.")
                         .arg(ReadableFileName(folder_), full ? QStringLiteral("во весь экран, ") : QString(),
                              Percent(scale)));
    return true;
}

// Said in the status line, without a box: the teacher may be in front of the class by then.
void LauncherWindow::GameEnded(GameEnd end) {
    const QString folder = gameFolder_;
    if (!end.signalled && end.code == 0) {
        ShowGameStatus(QStringLiteral("Игра в папке %1 закрыта.").arg(folder));
        return;
    }
    if (!end.signalled) {
        ShowGameStatus(QStringLiteral("Игра в папке %1 закрылась с ошибкой (код выхода %2). Если игра показала "
                                        "сообщение, что оно значит, сказано в руководстве.")
                             .arg(folder)
                             .arg(end.code));
        return;
    }
    // A program's own faults end it by these; any other signal came from outside.
    const bool crashed = end.code == SIGSEGV || end.code == SIGABRT || end.code == SIGBUS || end.code == SIGFPE ||
                         end.code == SIGILL;
    ShowGameStatus(crashed ? QStringLiteral("Игра в папке %1 аварийно завершилась: в ней произошёл сбой (сигнал %2). "
                                              "Нажмите «Играть», чтобы начать её снова.")
                                   .arg(folder)
                                   .arg(end.code)
                             : QStringLiteral("Игра в папке %1 прервана: её процесс остановлен извне (сигнал %2).")
                                   .arg(folder)
                                   .arg(end.code));
}

// The game's state is told in the editor too: the teacher may have started the game from there.
void LauncherWindow::ShowGameStatus(const QString& text) {
    status_->setText(text);
    if (editor_ && editor_->isVisible()) editor_->ShowStatus(text);
}

void LauncherWindow::EditClick() { OpenEditor(); }

EditorWindow* LauncherWindow::OpenEditor() {
    // The editor works on names as Qt gives them. A name that is no UTF-8 (a folder unpacked from
    // an archive made on Windows) does not come back from Qt's: the editor would find no file there
    // and save the teacher's work into another folder. The game itself takes the name's bytes.
    const QString folder = QFile::decodeName(folder_);
    if (QFile::encodeName(folder) != folder_) {
        Tell(this, QMessageBox::Warning, QStringLiteral("EditorCannotOpen"), Caption,
             QStringLiteral("Редактор не может открыть папку «%1»: её имя записано не в UTF-8 (так бывает с папкой "
                            "из архива, сделанного в Windows), и он не нашёл бы в ней файлов игры. Переименуйте "
                            "папку, например в файловом менеджере, и откройте её снова. Играть в ней можно и так.")
                 .arg(ReadableFileName(folder_)));
        return nullptr;
    }
    // One editor at a time: another folder's editor closes first, asking about its changes.
    if (editor_ && editor_->Folder() != folder && !editor_->close()) {
        editor_->raise();
        editor_->activateWindow();
        return editor_;
    }
    if (!editor_ || editor_->isHidden()) {
        delete editor_.data();
        editor_ = new EditorWindow(folder, sample_);
        editor_->Play = [this, bytes = folder_] {
            if (folder_ != bytes) SelectFolder(bytes);
            return Play();
        };
        connect(editor_.data(), &EditorWindow::Saved, this, [this] { Guarded([this] { Recheck(); }); });
        editor_->show();
    }
    editor_->raise();
    editor_->activateWindow();
    return editor_;
}

void LauncherWindow::OpenFolderClick() {
    // The address carries the name's bytes, percent-encoded, whatever they are.
    if (!OpenUrl(QUrl::fromEncoded("file://" + folder_.toPercentEncoding("/"))))
        ErrorReport::Show(Caption, QStringLiteral("Не удалось открыть папку %1 в файловом менеджере")
                                       .arg(ReadableFileName(folder_)));
}

void LauncherWindow::NewGameClick() {
    // Beside the teacher's own game; the sample's folder lies among the program's files.
    const QString beside = QFileInfo(QFile::decodeName(folder_)).dir().path();
    const bool own = folder_ != AbsoluteFileName(QFile::encodeName(sample_)) && QFileInfo(beside).isDir();
    const QString target = AskFolder(this, QStringLiteral("NewGameDialog"),
                                     QStringLiteral("Новая игра: где создать её папку"), own ? beside : QDir::homePath(),
                                     true);
    if (target.isEmpty()) return;
    const QString problem = CopySample(sample_, target);
    if (!problem.isEmpty()) {
        ErrorReport::Show(Caption, QStringLiteral("Новая игра не создана: %1").arg(problem));
        return;
    }
    SelectFolder(QFile::encodeName(target));
    status_->setText(QStringLiteral("Создана новая игра из примера: она открыта в редакторе. Замените в нём темы, "
                                    "вопросы и картинки и сохраните."));
    OpenEditor();
}

void LauncherWindow::ConvertClick() {
    const ConversionResult result = ConvertGameFolder(folder_);
    Recheck();  // what the game will show now
    const QString message = QString::fromStdString(result.message);
    status_->setText(message.left(1).toUpper() + message.mid(1));
    if (result.outcome == ConversionResult::Outcome::Failed) ErrorReport::Show(Caption, status_->text());
}

}  // namespace tarvelin::launcher

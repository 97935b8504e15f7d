// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditorWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QStringEncoder>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <string>

#include "Bitmap.h"
#include "Controls.h"
#include "FileSniff.h"
#include "FolderCheck.h"
#include "PictureCheck.h"
#include "QuestionCheck.h"
#include "GameError.h"
#include "GamePreview.h"
#include "Guard.h"
#include "ImageFiles.h"
#include "PictureFitting.h"
#include "PictureRow.h"
#include "QuestionFile.h"
#include "QuestionFileText.h"
#include "RegularFile.h"
#include "SafeSave.h"
#include "SaveAdvice.h"
#include "OwnScale.h"
#include "ScaleFactor.h"
#include "TextField.h"

namespace tarvelin::launcher {

namespace {

const QString Caption = QStringLiteral("Тарвелин — редактор игры");
const QString QuestionFileName = QString::fromLatin1(QuestionFile::Name);
// The notes shown on opening and the path Save() hands to ReplaceFile both use this name, so what
// the teacher reads about the earlier file matches the name the editor asks for.
const QString BackupName = QuestionFileName + QStringLiteral(".bak");

// The sizes of the grid's fields, in pixels: a question shows about five short lines.
constexpr int TitleWidth = 116, QuestionWidth = 82, QuestionLines = 5, QuestionPixels = 11;

// More than any card or title shows many times over; a field with megabytes of text would make
// every keystroke slow.
constexpr int LongestText = 10000;

// The marks of MarkField(), strongest first: an error hides a warning, and a warning hides the
// grey of an empty field.
const QColor ErrorBackground(0xFF, 0xE0, 0xE0), WarningBackground(0xFF, 0xF0, 0xC8), EmptyBackground(0xEC, 0xEC, 0xEC);

QString Place(int line) { return QString::fromStdString(LinePlace(line)); }

// The same relative name serves two roots: the game folder when pictures are loaded or saved, and
// the sample folder when RestorePicture() fetches a picture from it.
QString ImagePath(const QString& folder, Image image) {
    return QDir(folder).filePath(QString::fromStdString(ImageFile(image)));
}

// The picture as the game's button loads it, from the file system's bytes of its name.
QImage LoadPicture(const QString& path) { return LoadBitmapFile(QFile::encodeName(path).toStdString()); }

// Every picture format this Qt can read, for the file dialog.
QString PictureFilter() {
    // A format named "png" becomes "*.png". The patterns are joined with spaces inside the
    // brackets, and the ";;" starts the second filter, which shows files of any name.
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(format);
    return QStringLiteral("Картинки (%1);;Все файлы (*)").arg(patterns.join(u' '));
}

}  // namespace

// The order of the calls matters. The fields, rows and lists must exist before Open() and
// OpenPictures() fill them, and the stack's signals are connected only after that, so ShowState()
// is called once by hand to set the first title. The pages must be laid out before
// ScrollWhereTheScreenIsSmaller() measures them, and the scrolling must be in place before the
// window takes its size.
EditorWindow::EditorWindow(const QString& folder, const QString& sampleFolder)
    : folder_(QDir::cleanPath(QFileInfo(folder).absoluteFilePath())),
      sample_(sampleFolder),
      faces_(std::make_unique<LineFaces>()) {
    setObjectName(QStringLiteral("Editor"));
    // Closing only hides the window: the object stays alive for the code that holds it and goes
    // with its owner.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Qt puts its mark of unsaved changes where "[*]" stands, and shows nothing there while the
    // window is unmodified; ShowState() switches it.
    setWindowTitle(QStringLiteral("%1: %2[*]").arg(Caption, QDir::toNativeSeparators(folder_)));
    // ReplacePicture() reaches the dialog through this member, so another way of choosing a file
    // can be set in its place. An empty string means that nothing was chosen, and the picture then
    // stays as it is.
    AskPicture = [this] {
        QFileDialog dialog(this, QStringLiteral("Картинка для кнопки"), QDir::homePath(), PictureFilter());
        dialog.setObjectName(QStringLiteral("PictureDialog"));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Взять"));
        dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Отмена"));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
        return dialog.selectedFiles().front();
    };
    CreateControls();
    CreateActions();
    Open();
    OpenPictures();
    // Both signals are needed. A push, an undo or a redo moves the index, but setClean() after a
    // save leaves the index where it is and changes only the clean state; without this connection
    // the title would go on showing unsaved changes after a save.
    connect(&undo_, &QUndoStack::cleanChanged, this, [this] { Guarded([this] { ShowState(); }); });
    connect(&undo_, &QUndoStack::indexChanged, this, [this] { Guarded([this] { ShowState(); }); });
    ShowState();
    ScrollWhereTheScreenIsSmaller();
    ResizeToOpen(*this, EditorWindowWidth, EditorWindowHeight);
    Field(1).setFocus();
}

EditorWindow::~EditorWindow() = default;

// Builds the window from top to bottom: the opening notes, the two pages, the buttons and the
// status line. The order of the tabs is a rule for FindingClicked(), which opens the questions as
// tab 0 and the pictures as tab 1.
void EditorWindow::CreateControls() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    notes_ = MessageLabel(this, QStringLiteral("openingNotes"));
    // The text can be selected because the notes may quote the file's surplus lines, which the
    // teacher may want to copy into a field before a save drops them.
    notes_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    notes_->setStyleSheet(QStringLiteral("background: #FFF6D5; border: 1px solid #D8B84A; padding: 4px;"));
    notes_->hide();
    layout->addWidget(notes_);

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("tabs"));
    tabs_->addTab(CreateQuestionsPage(), QStringLiteral("Вопросы"));
    tabs_->addTab(CreatePicturesPage(), QStringLiteral("Картинки"));
    layout->addWidget(tabs_, 1);

    auto* buttons = new QHBoxLayout;
    auto* save = NamedButton(this, QStringLiteral("save"), QStringLiteral("Сохранить"));
    auto* undo = NamedButton(this, QStringLiteral("undo"), QStringLiteral("Отменить"));
    auto* redo = NamedButton(this, QStringLiteral("redo"), QStringLiteral("Повторить"));
    auto* play = NamedButton(this, QStringLiteral("play"), QStringLiteral("Играть"));
    auto* close = NamedButton(this, QStringLiteral("close"), QStringLiteral("Закрыть"));
    save->setToolTip(QStringLiteral("Ctrl+S"));
    undo->setToolTip(QStringLiteral("Ctrl+Z"));
    redo->setToolTip(QStringLiteral("Ctrl+Shift+Z"));
    // These four take the focus by Tab but not by a click, so a click on one of them leaves the
    // cursor in the field where the teacher was typing.
    for (QPushButton* button : {save, undo, redo, play}) {
        button->setFocusPolicy(Qt::TabFocus);
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    status_ = MessageLabel(this, QStringLiteral("status"));
    layout->addWidget(status_);

    connect(save, &QPushButton::clicked, this, [this] { Guarded([this] { SaveClick(); }); });
    connect(undo, &QPushButton::clicked, this, [this] { Guarded([this] { undo_.undo(); }); });
    connect(redo, &QPushButton::clicked, this, [this] { Guarded([this] { undo_.redo(); }); });
    connect(play, &QPushButton::clicked, this, [this] { Guarded([this] { PlayClick(); }); });
    connect(close, &QPushButton::clicked, this, [this] { Guarded([this] { this->close(); }); });
    // The stack sends these signals only when the answer changes. It starts empty and so sends
    // nothing at first, which is why both buttons are also disabled by hand below.
    connect(&undo_, &QUndoStack::canUndoChanged, undo, &QWidget::setEnabled);
    connect(&undo_, &QUndoStack::canRedoChanged, redo, &QWidget::setEnabled);
    undo->setEnabled(false);
    redo->setEnabled(false);
}

void EditorWindow::ScrollWhereTheScreenIsSmaller() {
    // The questions' rows need about 1000 pixels: on a smaller screen (800 × 600) the window would
    // open larger than it, its buttons out of sight. There the pages scroll inside a window that
    // fits; where the window fits, it stays as it is laid out.
    const QSize opening = OpeningSizeOnScreen(EditorWindowWidth, EditorWindowHeight);
    // One side that does not fit is enough for scrolling: a window that needs 1000 pixels of width
    // on a screen offering 800 gets the scroll area even if its height fits.
    const QSize needed = minimumSizeHint();
    if (needed.width() <= opening.width() && needed.height() <= opening.height()) return;
    auto* area = new QScrollArea(this);
    area->setObjectName(QStringLiteral("pagesScrolling"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    // replaceWidget() hands back the layout item of the widget it took out, and the caller must
    // delete it. This has to come before setWidget(), which makes the pages a child of the area:
    // after that the window's layout would no longer hold them, and there would be nothing to
    // replace.
    delete layout()->replaceWidget(tabs_, area);
    area->setWidget(tabs_);
}

// In the grid a theme is a row and a level a column: column 0 holds the number, column 1 the
// title, and level n stands in column n + 1. Theme 2 at level 1 is therefore in row 2, column 2.
// Row 0 is the headings, and the prize question has the row below the last theme.
QWidget* EditorWindow::CreateQuestionsPage() {
    auto* page = new QWidget(this);
    auto* columns = new QHBoxLayout(page);

    auto* left = new QVBoxLayout;
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(4);
    grid->addWidget(new QLabel(QStringLiteral("Название темы"), page), 0, 1);
    for (int level = 1; level <= LevelCount; ++level)
        grid->addWidget(new QLabel(QStringLiteral("Уровень %1").arg(level), page), 0, 1 + level);
    // Makes the field of one line of the file and wires it three ways: Edited puts the change on
    // the undo stack, Focused moves the preview, and textChanged measures the line again. The line
    // number is captured by value, since the handlers run long after this function has returned.
    const auto make = [this, page](int line, int visibleLines, const QString& placeholder, int pixels = 0) {
        auto* field = new TextField(page, QStringLiteral("line%1").arg(line), line, visibleLines, pixels);
        field->setPlaceholderText(placeholder);
        field->Edited = [this](TextField& f, const QString& before, const QString& after) { FieldEdited(f, before, after); };
        field->Focused = [this](TextField& f) { FieldFocused(f); };
        // The measures follow every text, whether typed, undone or redone.
        connect(field, &QPlainTextEdit::textChanged, this, [this, line] { Guarded([this, line] { TextChanged(line); }); });
        fields_[static_cast<std::size_t>(line - 1)] = field;
        return field;
    };
    for (int theme = 1; theme <= ThemeCount; ++theme) {
        auto* number = new QLabel(QString::number(theme), page);
        QFont bold = number->font();
        bold.setBold(true);
        number->setFont(bold);
        grid->addWidget(number, theme, 0, Qt::AlignTop);
        TextField* title = make(TitleLine(theme), 1, QStringLiteral("Тема %1").arg(theme));
        title->setFixedWidth(TitleWidth);
        grid->addWidget(title, theme, 1, Qt::AlignTop);
        for (int level = 1; level <= LevelCount; ++level) {
            TextField* question = make(QuestionLine(theme, level), QuestionLines, QStringLiteral("пусто"), QuestionPixels);
            question->setFixedWidth(QuestionWidth);
            grid->addWidget(question, theme, 1 + level);
        }
    }
    grid->addWidget(new QLabel(QStringLiteral("Призовой вопрос"), page), ThemeCount + 1, 1, Qt::AlignTop);
    // The field spans the columns of the levels, from column 2 on. It must be made before the tab
    // order is set below, because the last step of that loop links the line before it to this one.
    TextField* prize = make(PrizeLine, 2, QStringLiteral("пусто"));
    grid->addWidget(prize, ThemeCount + 1, 2, 1, LevelCount);
    // Theme by theme, the title first and then the levels, and the prize question last.
    for (int line = 1; line < PrizeLine; ++line) setTabOrder(&Field(line), &Field(line + 1));
    left->addLayout(grid);

    left->addWidget(new QLabel(QStringLiteral("Что увидит игра:"), page));
    findings_ = new QListWidget(page);
    findings_->setObjectName(QStringLiteral("findings"));
    findings_->setWordWrap(true);
    // Tab passes the list by and a click does not leave the focus in it: FindingClicked() sends
    // the focus to the field concerned.
    findings_->setFocusPolicy(Qt::NoFocus);
    connect(findings_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { Guarded([this, item] { FindingClicked(item); }); });
    left->addWidget(findings_, 1);
    columns->addLayout(left, 1);

    auto* right = new QVBoxLayout;
    previewCaption_ = MessageLabel(page, QStringLiteral("previewCaption"));
    // Room for the question's caption, which wraps to two lines where the title's takes one: the
    // preview below keeps its place as Tab goes from a title to its questions.
    previewCaption_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    previewCaption_->setMinimumHeight(2 * previewCaption_->fontMetrics().lineSpacing());
    right->addWidget(previewCaption_);
    titlePreview_ = new TitlePreview(page);
    right->addWidget(titlePreview_);
    card_ = new CardPreview(page);
    right->addWidget(card_);
    right->addStretch(1);
    columns->addLayout(right);
    return page;
}

QWidget* EditorWindow::CreatePicturesPage() {
    auto* page = new QWidget(this);
    auto* layout = new QGridLayout(page);
    auto* intro = new QLabel(
        QStringLiteral("Картинки показаны на кнопках игры в настоящую величину и вдвое крупнее, без цвета левого "
                       "нижнего пикселя: его игра делает прозрачным. «Заменить…» берёт любую картинку и "
                       "уменьшает её под кнопку; записывается она при сохранении."),
        page);
    intro->setWordWrap(true);
    layout->addWidget(intro, 0, 0, 1, 2);
    for (std::size_t slot = 0; slot < AllImages.size(); ++slot) {
        auto* row = new PictureRow(page, AllImages[slot]);
        const int index = static_cast<int>(slot);
        // The index is copied into the handler, which runs when the button is pressed and the loop
        // variable is long gone.
        row->Replace = [this, index] { ReplacePicture(index); };
        row->Restore = [this, index] { RestorePicture(index); };
        pictureRows_[slot] = row;
        // Water, deck, prize and the first used question in the first column, the rest beside.
        const int rows = static_cast<int>(AllImages.size()) / 2;
        // Row 0 belongs to the introduction, hence the 1. With eight pictures there are four rows
        // to a column: slot 3 goes to row 4 of column 0, and slot 5 to row 2 of column 1.
        layout->addWidget(row, 1 + index % rows, index / rows);
    }
    // The empty row below the pictures takes up the spare height, so the picture rows stay
    // together at the top.
    layout->setRowStretch(static_cast<int>(AllImages.size()) / 2 + 1, 1);
    return page;
}

// The keyboard's way to the same functions as the buttons. No menu holds these actions, so they
// are added to the window itself, and the window context lets them work whichever of its widgets
// has the focus.
void EditorWindow::CreateActions() {
    auto* save = new QAction(QStringLiteral("Сохранить"), this);
    save->setShortcut(QKeySequence::Save);
    connect(save, &QAction::triggered, this, [this] { Guarded([this] { SaveClick(); }); });
    auto* undo = new QAction(QStringLiteral("Отменить"), this);
    undo->setShortcut(QKeySequence::Undo);
    connect(undo, &QAction::triggered, this, [this] { Guarded([this] { undo_.undo(); }); });
    auto* redo = new QAction(QStringLiteral("Повторить"), this);
    redo->setShortcuts({QKeySequence(Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Z),
                        QKeySequence(Qt::ControlModifier | Qt::Key_Y)});
    connect(redo, &QAction::triggered, this, [this] { Guarded([this] { undo_.redo(); }); });
    for (QAction* action : {save, undo, redo}) {
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }
}

// Fills the fields from the question file and gathers in the notes what the teacher should know
// before saving. Nothing is written here. A file that is absent or cannot be read leaves the texts
// as a new ReadTexts holds them, and the same loop below then fills the fields from that.
void EditorWindow::Open() {
    QStringList notes;
    const QString path = QDir(folder_).filePath(QuestionFileName);
    QFile file(path);
    ReadTexts read;
    if (!QFileInfo::exists(path)) {
        notes << QStringLiteral("Файла %1 нет: поля пусты. При сохранении он будет создан.").arg(QuestionFileName);
    } else if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        notes << QStringLiteral("Файл %1 не читается (%2): поля пусты. При сохранении он будет заменён, прежний "
                                "останется как %3.")
                     .arg(QuestionFileName, file.errorString(), BackupName);
    } else {
        const QByteArray bytes = file.readAll();
        const std::string_view view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        // A file of zero bytes holds no text: its fields start empty, not as a line of blanks.
        read = ReadQuestionTexts(OnlyZeroBytes(view) ? QByteArray() : bytes);
        if (read.encoding.WrongAsAWhole())
            notes << QStringLiteral("Файл вопросов записан в кодировке %1, которую игра не читает: она показала бы "
                                    "вместо букв непонятные знаки. Редактор прочитал его правильно; при сохранении "
                                    "он будет записан заново, прежний останется как %2.")
                         .arg(QString::fromStdString(CharsetName(read.encoding.file)), BackupName);
        for (const StrayLine& stray : read.encoding.strays)
            notes << (stray.part ? QStringLiteral("Часть строки %1 записана в кодировке %2, не как остальной файл: "
                                                  "игра показала бы эту часть не так. Редактор прочитал строку "
                                                  "правильно; при сохранении весь файл будет записан в одной "
                                                  "кодировке.")
                                 : QStringLiteral("Строка %1 записана в кодировке %2, не как остальной файл: игра "
                                                  "показала бы её (или весь файл) не так. Редактор прочитал её "
                                                  "правильно; при сохранении весь файл будет записан в одной "
                                                  "кодировке."))
                         .arg(stray.line)
                         .arg(QString::fromStdString(CharsetName(stray.charset)));
        if (read.lines < QuestionLineCount)
            notes << QStringLiteral("В файле строк: %1, а игра читает 31. Не было строк %2–31 (%3): эти поля "
                                    "пусты и отмечены. Если строка пропала в середине файла, тексты ниже неё "
                                    "сдвинулись вверх: проверьте темы по порядку.")
                         .arg(read.lines)
                         .arg(read.lines + 1)
                         .arg(QString::fromStdString(MissingPlaces(read.lines)));
        if (!read.extra.isEmpty())
            notes << QStringLiteral("В файле строк больше 31: строки с 32-й игра не показывает, и при сохранении "
                                    "их не будет (они останутся в %1). Если это лишний перенос внутри вопроса, "
                                    "тексты ниже него съехали вниз. Лишние строки:\n%2")
                         .arg(BackupName, read.extra.join(u'\n'));
        // The kind of document is judged from the raw bytes, not from the texts decoded above, and
        // the note that follows replaces the list instead of joining it.
        const std::string_view document = SniffDocumentKind(view);
        // Its lines are the document's markup: what they lack, hold more or are written in says nothing.
        if (!document.empty())
            notes = QStringList{
                QStringLiteral("Файл вопросов — не обычный текст, а %1: в полях видны служебные знаки документа, и "
                               "игра показала бы их. Впишите темы и вопросы заново или сохраните их в той программе "
                               "как «Обычный текст»; при сохранении здесь файл станет обычным текстом, прежний "
                               "останется как %2.")
                    .arg(QString::fromStdString(std::string(DocumentName(document))), BackupName)};
        // This comes after the other notes on the content and replaces them all, so what was noted
        // while reading an empty text in place of the zero bytes is dropped.
        if (OnlyZeroBytes(view))
            notes = QStringList{QStringLiteral("Файл вопросов испорчен: в нём нет текста, только нулевые байты (так "
                                               "бывает, если флешку вынули, не дождавшись конца записи). Поля пусты: "
                                               "впишите темы и вопросы заново; при сохранении файл будет записан "
                                               "заново, прежний останется как %1.")
                                    .arg(BackupName)};
    }
    QStringList cut;
    for (int line = 1; line <= QuestionLineCount; ++line) {
        const std::size_t index = static_cast<std::size_t>(line - 1);
        missingLine_[index] = QFileInfo::exists(path) && line > read.lines;
        QString text = OneLine(read.items[index]);
        if (text.size() > LongestText) {
            // A text of 10001 characters keeps its first 10000 and its line number goes into the
            // note. The field holds only the shortened text, and Save() writes what the fields
            // hold, so the teacher has to be told.
            text.truncate(LongestText);
            cut << QString::number(line);
        }
        Field(line).Show(text, 0);
        if (missingLine_[index])
            Field(line).SetPlaceholder({QStringLiteral("строки %1 не было в файле").arg(line),
                                        QStringLiteral("нет строки %1").arg(line)});
    }
    if (!cut.isEmpty())
        notes << QStringLiteral("Строки %1 длиннее %2 знаков: такого не покажет ни одна карточка. В редакторе — их "
                                "начало, и при сохранении останется только оно; целиком они останутся в %3.")
                     .arg(cut.join(QStringLiteral(", ")))
                     .arg(LongestText)
                     .arg(BackupName);
    notes_->setText(notes.join(QStringLiteral("\n\n")));
    notes_->setVisible(!notes.isEmpty());
    // The encoding is chosen for all the texts together, so the measuring that counts comes once
    // the last field is filled. The call after it gives the preview its first content.
    MeasureAll();
    FieldFocused(Field(1));
}

// Loads the pictures slot by slot. One that cannot be loaded keeps a null picture and the reason,
// and the loop goes on, so a single bad file does not stop the others.
void EditorWindow::OpenPictures() {
    for (std::size_t slot = 0; slot < AllImages.size(); ++slot) {
        PictureVersion& version = pictures_[slot];
        version.serial = ++serial_;
        try {
            version.picture = LoadPicture(ImagePath(folder_, AllImages[slot]));
        } catch (const GameError& error) {
            version.problem = QString::fromUtf8(error.what());
        }
        // The two serials part later. savedPicture_ follows each save and tells what need not be
        // written; openedPicture_ keeps the version found on opening, the one the folder check
        // speaks of. Say a picture opened as 3 is replaced by 9 and saved: saved becomes 9.
        // Undoing brings 3 back, which differs from 9, so the next save writes the old picture
        // again.
        savedPicture_[slot] = openedPicture_[slot] = version.serial;
    }
    TakePictureFindings();
}

void EditorWindow::TakePictureFindings() {
    // The folder check's own findings on the pictures, with their reasons, for each picture still as
    // the folder holds it; one on the whole folder (no im at all) goes with each picture it left out.
    const std::vector<Finding> check = CheckGameFolder(QFile::encodeName(folder_));
    for (std::size_t slot = 0; slot < AllImages.size(); ++slot) {
        const PictureVersion& version = pictures_[slot];
        // The check has read the file in the folder, so its findings do not describe a replacement
        // held in the editor. Such a slot keeps its earlier list until SavePictures() has written
        // the new picture and clears it.
        if (version.serial != openedPicture_[slot]) continue;
        pictureFindings_[slot].clear();
        for (const Finding& finding : check)
            if (finding.file == ImageFile(AllImages[slot]) ||
                (finding.file == PictureFolderFile && version.picture.isNull()))
                pictureFindings_[slot].push_back(finding);
        ShowPicture(static_cast<int>(slot), version);
    }
    ShowFindings();
}

GameTexts EditorWindow::Texts() const {
    GameTexts texts;
    for (int line = 1; line <= QuestionLineCount; ++line) texts[static_cast<std::size_t>(line - 1)] = Field(line).Text();
    return texts;
}

// Decides where one undo step ends. Typing "ab" in an empty field without leaving it pushes two
// commands of the same run, which TextEdit::mergeWith() joins into one that goes from nothing to
// "ab". Once another field has had the focus, editing_ no longer points here, the run number
// rises, and the next letter starts a step of its own.
void EditorWindow::FieldEdited(TextField& field, const QString& before, const QString& after) {
    if (editing_ != &field) {
        editing_ = &field;
        ++run_;
    }
    // The command's first redo finds the text already in place.
    undo_.push(new TextEdit(field, before, after, run_));
}

// Runs when a field gets the focus, and again from TextChanged() while the focused field's text
// changes. In the second case the field is the one being edited, so editing_ stays and the run of
// typing is not broken.
void EditorWindow::FieldFocused(TextField& field) {
    if (editing_ != &field) editing_ = nullptr;  // a new run of typing starts
    const int line = field.Line();
    const int theme = ItemOfLine(line).theme;
    if (line == PrizeLine) {
        previewCaption_->setText(QStringLiteral("Призовой вопрос на карточке, в настоящую величину:"));
        card_->ShowQuestion(field.Text());
        return;
    }
    // The theme's title is shown for its questions too. For a title the card keeps what it last
    // showed, and for the prize question the title preview does.
    titlePreview_->ShowTitle(Field(TitleLine(theme)).Text());
    if (ItemOfLine(line).part == LineItem::Part::Title) {
        previewCaption_->setText(QStringLiteral("Тема %1 на поле игры, перед кнопками вопросов:").arg(theme));
        return;
    }
    previewCaption_->setText(QStringLiteral("Тема %1 на поле игры; вопрос уровня %2 на карточке, в настоящую величину:")
                                 .arg(theme)
                                 .arg(line - TitleLine(theme)));
    card_->ShowQuestion(field.Text());
}

// Checks one line in the bytes it will have in the saved file, and then colours its field. utf8_
// must already be right for the whole set of texts, which is why TextChanged() and MeasureAll()
// settle the encoding first.
void EditorWindow::Measure(int line) {
    const QString text = Field(line).Text();
    QByteArray bytes;
    if (utf8_) {
        bytes = text.toUtf8();
    } else {
        // Reached only when Windows-1251 was chosen for the texts as a whole. The encoder carries
        // state from one call to the next, so each line gets a new one.
        QStringEncoder windows1251("windows-1251");
        bytes = windows1251(text);
    }
    // What the game will decide for the whole file once it is written.
    EncodingEvidence evidence;
    // The line's own bytes could not settle this: a line of plain Latin letters is the same in
    // both encodings. The choice made for the whole file is passed on instead.
    evidence.validUtf8 = utf8_;
    evidence.multiByte = utf8_;
    std::vector<Finding>& findings = lineFindings_[static_cast<std::size_t>(line - 1)];
    findings.clear();
    CheckQuestionLine(findings, line, Text(bytes.constData(), static_cast<std::size_t>(bytes.size())), text, evidence,
                      faces_.get());
    MarkField(line);
}

void EditorWindow::TextChanged(int line) {
    // One character can change every line's bytes. Typing "≠", which Windows-1251 does not have,
    // turns the file to UTF-8, and then all the lines are measured again. The reason is compared
    // as well, because the list of findings quotes it. Otherwise measuring the one line is enough,
    // which keeps typing quick.
    const WrittenTexts written = WriteQuestionTexts(Texts());
    if (written.utf8 != utf8_ || written.why != utf8Why_) {
        MeasureAll();
    } else {
        Measure(line);
        ShowFindings();
    }
    if (Field(line).hasFocus()) FieldFocused(Field(line));
}

// The encoding and its reason are stored before the loop, because Measure() reads the first and
// ShowFindings() both.
void EditorWindow::MeasureAll() {
    const WrittenTexts written = WriteQuestionTexts(Texts());
    utf8_ = written.utf8;
    utf8Why_ = written.why;
    for (int line = 1; line <= QuestionLineCount; ++line) Measure(line);
    ShowFindings();
}

// Shows the line's state in its colour and tooltip, from the findings that Measure() has just
// stored. The tooltip gathers every message, while the colour tells only the gravest.
void EditorWindow::MarkField(int line) {
    TextField& field = Field(line);
    const std::vector<Finding>& findings = lineFindings_[static_cast<std::size_t>(line - 1)];
    bool error = false;
    QStringList messages;
    for (const Finding& finding : findings) {
        error = error || SeverityOf(finding.kind) == Severity::Error;
        messages << QString::fromStdString(finding.message);
    }
    // Blanks alone count as empty. The remark about an empty card is added only when the check
    // found nothing, so that it does not stand beside a finding on the same field.
    const bool empty = field.Text().trimmed().isEmpty();
    if (empty && findings.empty()) messages << QStringLiteral("Пусто: игра покажет карточку без текста.");
    const QString outside = OutsideWindows1251(field.Text());
    if (!outside.isEmpty())
        messages << QStringLiteral("Знаков «%1» нет в Windows-1251: файл будет сохранён в UTF-8.").arg(outside);
    QPalette palette = field.palette();
    // The ordinary background is taken from a new palette: the field's own may still hold the
    // colour of its last mark, and a corrected field would then stay red.
    const QColor background = error                ? ErrorBackground
                              : !findings.empty()  ? WarningBackground
                              : empty              ? EmptyBackground
                                                   : QPalette().color(QPalette::Base);
    palette.setColor(QPalette::Base, background);
    field.setPalette(palette);
    // The same choice as the colour, in the same order, kept as a word that can be read from the
    // widget.
    field.setProperty("mark", error ? "error" : !findings.empty() ? "warning" : empty ? "empty" : "");
    field.setToolTip(QStringLiteral("%1\n%2").arg(Place(line), messages.join(u'\n')).trimmed());
}

// Builds the list anew from the stored findings and measures nothing itself, so the findings must
// be up to date before the call.
void EditorWindow::ShowFindings() {
    findings_->clear();
    const auto add = [this](const QString& text, Severity severity, int line, int slot) {
        auto* item = new QListWidgetItem(text, findings_);
        const bool error = severity == Severity::Error;
        item->setIcon(style()->standardIcon(error ? QStyle::SP_MessageBoxCritical : QStyle::SP_MessageBoxWarning));
        item->setForeground(error ? QColor(0xA0, 0, 0) : QColor(0x80, 0x50, 0));
        // The two numbers tell FindingClicked() where to go: the line, or 0 for none, and the
        // picture's slot, or -1 for none.
        item->setData(Qt::UserRole, line);
        item->setData(Qt::UserRole + 1, slot);
    };
    if (utf8_) {
        // This entry leads nowhere when clicked. It also counts as an entry, so the line saying
        // that everything fits appears only for a file in Windows-1251 with no findings.
        auto* item = new QListWidgetItem(
            QStringLiteral("Файл будет сохранён в UTF-8 (игра его читает): %1.").arg(utf8Why_), findings_);
        item->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
        item->setData(Qt::UserRole, 0);
        item->setData(Qt::UserRole + 1, -1);
    }
    for (int line = 1; line <= QuestionLineCount; ++line)
        for (const Finding& finding : lineFindings_[static_cast<std::size_t>(line - 1)])
            add(QString::fromStdString(FormatFinding(finding)), SeverityOf(finding.kind), line, -1);
    // A finding on the whole picture folder goes with several pictures: listed once.
    std::vector<std::string> listed;
    for (std::size_t slot = 0; slot < pictureFindings_.size(); ++slot)
        for (const Finding& finding : pictureFindings_[slot]) {
            const std::string text = FormatFinding(finding);
            if (std::find(listed.begin(), listed.end(), text) != listed.end()) continue;
            listed.push_back(text);
            add(QString::fromStdString(text), SeverityOf(finding.kind), 0, static_cast<int>(slot));
        }
    if (findings_->count() == 0) {
        auto* item = new QListWidgetItem(QStringLiteral("Всё поместится, ошибок нет."), findings_);
        item->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
        item->setData(Qt::UserRole, 0);
        item->setData(Qt::UserRole + 1, -1);
    }
}

void EditorWindow::FindingClicked(QListWidgetItem* item) {
    const int line = item->data(Qt::UserRole).toInt();
    const int slot = item->data(Qt::UserRole + 1).toInt();
    if (line >= 1 && line <= QuestionLineCount) {
        // The page is brought to the front first, because a field on a hidden page cannot take the
        // focus at once.
        tabs_->setCurrentIndex(0);
        Field(line).setFocus();
    } else if (slot >= 0) {
        tabs_->setCurrentIndex(1);
    }
}

// Takes a picture from the teacher's file to the undo stack: read, fit to the button, ask if
// little of it would remain visible, swap. The game folder is untouched until Save().
void EditorWindow::ReplacePicture(int slot) {
    const Image image = AllImages[static_cast<std::size_t>(slot)];
    const QString file = AskPicture ? AskPicture() : QString();
    if (file.isEmpty()) return;
    QImageReader reader(file);
    // A photograph may be stored lying on its side with a note of how to turn it; this makes the
    // reader turn it before it is fitted.
    reader.setAutoTransform(true);
    const QImage source = reader.read();
    if (source.isNull()) {
        // The name and the reason are put in by a single arg() call: a file called "a%2.png" keeps
        // its %2, where two calls in a row would put the reason there.
        Tell(this, QMessageBox::Warning, QStringLiteral("PictureUnreadable"), Caption,
             QStringLiteral("Картинку «%1» прочитать не удалось: %2.")
                 .arg(QDir::toNativeSeparators(file), reader.errorString()));
        return;
    }
    const QSize room = PictureRoom(image);
    QImage fitted = FitPicture(source, room);
    const int share = TransparentShare(fitted);
    if (share > MostlyTransparent) {
        // Rows are counted from the top, so the lower left pixel is in row height - 1: row 59 of a
        // picture 60 pixels high.
        const QColor key = fitted.pixelColor(0, fitted.height() - 1);
        const QString answer = Ask(
            this, QMessageBox::Question, QStringLiteral("MostlyTransparent"), Caption,
            QStringLiteral("Левый нижний пиксель этой картинки — цвет %1, и этим цветом занято %2% картинки. Игра "
                           "делает цвет левого нижнего пикселя прозрачным, так что на кнопке почти ничего не "
                           "останется.\n\nДобавить вокруг картинки рамку в один пиксель цвета, которого в ней нет? "
                           "Тогда прозрачной станет только рамка.")
                .arg(key.name().toUpper())
                .arg(share),
            {{"frame", QStringLiteral("Добавить рамку"), QMessageBox::AcceptRole},
             {"keep", QStringLiteral("Оставить как есть"), QMessageBox::DestructiveRole},
             {"cancel", QStringLiteral("Отмена"), QMessageBox::RejectRole}});
        // The frame is made from the source and not from the fitted picture, so the image is not
        // scaled a second time. Keeping goes on with the picture already fitted, and any other
        // answer leaves the slot as it was.
        if (answer == QStringLiteral("frame")) fitted = FitPictureFramed(source, room);
        else if (answer != QStringLiteral("keep")) return;
    }
    SwapPicture(slot, {fitted, QString(), ++serial_},
                QStringLiteral("%1 из %2").arg(QString::fromStdString(ImageFile(image)), QFileInfo(file).fileName()));
}

// The sample gets a serial of its own even if it looks the same as the picture in the folder, so
// it counts as a new version and is written at the next save. A sample that cannot be loaded
// changes nothing.
void EditorWindow::RestorePicture(int slot) {
    const Image image = AllImages[static_cast<std::size_t>(slot)];
    PictureVersion sample;
    try {
        sample.picture = LoadPicture(ImagePath(sample_, image));
    } catch (const GameError& error) {
        Tell(this, QMessageBox::Warning, QStringLiteral("SampleUnreadable"), Caption,
             QStringLiteral("Картинку примера прочитать не удалось: %1").arg(QString::fromUtf8(error.what())));
        return;
    }
    sample.serial = ++serial_;
    SwapPicture(slot, sample, QStringLiteral("%1 из примера").arg(QString::fromStdString(ImageFile(image))));
}

void EditorWindow::SwapPicture(int slot, const PictureVersion& version, const QString& what) {
    // push() runs the command's redo at once, and that calls ShowPicture(), which stores the new
    // version. The old one is copied into the command before this, while pictures_ still holds it.
    // PictureSwap has no id of its own, so swaps do not merge and each is a separate undo step.
    undo_.push(new PictureSwap(
        slot, pictures_[static_cast<std::size_t>(slot)], version,
        [this](int s, const PictureVersion& v) { ShowPicture(s, v); }, what));
}

void EditorWindow::ShowPicture(int slot, const PictureVersion& version) {
    const std::size_t index = static_cast<std::size_t>(slot);
    // The one place where a slot changes after opening, shared by swap, undo and redo. The callers
    // that only want the note renewed pass the slot's own element, and the assignment then leaves
    // it as it is.
    pictures_[index] = version;
    const Image image = AllImages[index];
    QString note;
    bool problem = false;
    // The version found on opening is described by the folder check's findings, or by its size if
    // there are none. Other versions are called new, or saved once their serial is the one last
    // written.
    if (version.serial == openedPicture_[index]) {
        for (const Finding& finding : pictureFindings_[index])
            note += (note.isEmpty() ? QString() : QStringLiteral("\n")) + QString::fromStdString(finding.message);
        problem = version.picture.isNull();
        if (note.isEmpty() && !version.picture.isNull())
            note = QStringLiteral("%1 × %2, из папки игры.").arg(version.picture.width()).arg(version.picture.height());
    } else {
        note = QStringLiteral("%1 × %2, новая: будет записана в %3 при сохранении.")
                   .arg(version.picture.width())
                   .arg(version.picture.height())
                   .arg(QString::fromStdString(ImageFile(image)));
        if (version.serial == savedPicture_[index]) note = QStringLiteral("%1 × %2, сохранена.")
                                                               .arg(version.picture.width())
                                                               .arg(version.picture.height());
    }
    pictureRows_[index]->Show(version, note, problem);
}

// Writes the pictures whose version differs from the one last saved, and returns the first
// problem, or an empty string. It stops at a failure but keeps what was done: if slots 2 and 5
// changed and 5 fails, 2 counts as saved and the next attempt writes only 5. The flag tells of
// such a partial success too.
QString EditorWindow::SavePictures(bool& wrote) {
    wrote = false;
    for (std::size_t slot = 0; slot < AllImages.size(); ++slot) {
        const PictureVersion& version = pictures_[slot];
        if (version.serial == savedPicture_[slot] || version.picture.isNull()) continue;
        const QString path = ImagePath(folder_, AllImages[slot]);
        const QString problem = ReplaceRegularFile(path, BmpBytes(version.picture));
        if (!problem.isEmpty()) return problem;
        // Set only after the write has succeeded, and before ShowPicture() below, which compares
        // with it to choose between the notes for a new and a saved picture.
        savedPicture_[slot] = version.serial;
        wrote = true;
        // The folder now holds this picture: what the check said of the old one no longer holds.
        pictureFindings_[slot].clear();
        ShowPicture(static_cast<int>(slot), version);
    }
    return {};
}

// Pictures go first and the questions follow only if they all succeeded. The stack is marked clean
// after both, so a failure halfway leaves the window modified, with the texts still in the fields.
bool EditorWindow::Save() {
    bool wrotePictures = false;
    QString problem = SavePictures(wrotePictures);
    // A picture written may have made the folder im: the others are then told of one by one.
    if (wrotePictures) TakePictureFindings();
    WrittenTexts written;
    bool backedUp = false;
    if (problem.isEmpty()) {
        written = WriteQuestionTexts(Texts());
        const QDir folder(folder_);
        // A folder without the file (a game made from nothing) gets no copy of an old one.
        backedUp = QFileInfo::exists(folder.filePath(QuestionFileName));
        problem = ReplaceFile(folder.filePath(QuestionFileName), written.bytes, folder.filePath(BackupName));
    }
    ShowFindings();
    if (!problem.isEmpty()) {
        status_->setText(QStringLiteral("Не сохранено: %1").arg(problem));
        Tell(this, QMessageBox::Critical, QStringLiteral("SaveFailed"), Caption,
             QStringLiteral("Не сохранено: %1\n\nВсё, что вы набрали, осталось в редакторе. %2")
                 .arg(problem, SaveAdvice(folder_)));
        return false;
    }
    // Makes the present state the saved one, which renews the title through cleanChanged. The
    // opening notes go as well: they spoke of the file as it was before this save.
    undo_.setClean();
    notes_->hide();
    const QString backup = backedUp ? QStringLiteral(" Прежний файл — %1.").arg(BackupName) : QString();
    status_->setText((written.utf8 ? QStringLiteral("Сохранено в UTF-8: %1.").arg(written.why)
                                   : QStringLiteral("Сохранено в Windows-1251.")) + backup);
    emit Saved();
    return true;
}

// The result can be dropped here because Save() itself tells the teacher how it went; the callers
// that must stop on a failure use it directly.
void EditorWindow::SaveClick() { Save(); }

EditorWindow::Answer EditorWindow::AskToSave(const QString& objectName, const QString& question) {
    const QString answer = Ask(this, QMessageBox::Question, objectName, Caption, question,
                               {{"save", QStringLiteral("Сохранить"), QMessageBox::AcceptRole},
                                {"discard", QStringLiteral("Не сохранять"), QMessageBox::DestructiveRole},
                                {"cancel", QStringLiteral("Отмена"), QMessageBox::RejectRole}});
    if (answer == QStringLiteral("save")) return Answer::Save;
    if (answer == QStringLiteral("discard")) return Answer::Discard;
    // An answer that is neither of the two counts as a cancel, and then neither caller goes on:
    // the window stays open, or the game is not started.
    return Answer::Cancel;
}

void EditorWindow::closeEvent(QCloseEvent* event) {
    Guarded([&] {
        if (Modified()) {
            const Answer answer = AskToSave(QStringLiteral("UnsavedChanges"),
                                            QStringLiteral("Изменения в игре не сохранены. Сохранить их?"));
            // Save() runs only for the answer that asks for it. If it fails, the window stays
            // open, since closing would take the unsaved work out of the teacher's sight.
            if (answer == Answer::Cancel || (answer == Answer::Save && !Save())) {
                event->ignore();
                return;
            }
        }
        event->accept();
    });
}

// Tells whether the game may start. Declining to save also allows it: the edits stay in the
// editor, still unsaved, and the game reads the folder as it is. A cancel or a failed save holds
// the game back.
bool EditorWindow::ReadyToPlay() {
    if (!Modified()) return true;
    raise();  // the question is about what this window holds
    const Answer answer = AskToSave(
        QStringLiteral("SaveBeforePlay"),
        QStringLiteral("Изменения не сохранены. Игра читает файлы из папки: без сохранения она покажет прежние "
                       "вопросы и картинки. Сохранить перед игрой?"));
    return answer == Answer::Discard || (answer == Answer::Save && Save());
}

void EditorWindow::PlayClick() {
    if (!ReadyToPlay()) return;
    // The starting of the game is set from outside; with nothing set, the button does no more than
    // offer to save.
    if (Play) Play();  // what became of it is told in the status line by ShowStatus
}

void EditorWindow::ShowStatus(const QString& text) { status_->setText(text); }

void EditorWindow::ShowState() { setWindowModified(Modified()); }

}  // namespace tarvelin::launcher

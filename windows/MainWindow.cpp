// SPDX-License-Identifier: GPL-3.0-or-later
// TForma, the main window: see MainWindow.h.
#include "MainWindow.h"

#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScreen>
#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <utility>

#include "ActiveWindow.h"
#include "Box.h"
#include "Colours.h"
#include "Fonts.h"
#include "FullScreen.h"
#include "GameTitle.h"
#include "Guard.h"
#include "ImageButton.h"
#include "Label.h"
#include "MainLayout.h"
#include "QuestionGlyphs.h"
#include "ScoreButton.h"
#include "UgameEnd.h"
#include "Ura.h"
#include "question.h"

namespace tarvelin {

namespace {

QFrame* RaisedPanel(QWidget* parent, const QString& name, const Box& box, const QColor& colour, const Scale& scale) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(scale.Line(1));
    panel->setGeometry(scale.Rect(ToRect(box)));
    PaintColours(*panel, colour);
    return panel;
}

ScoreButton* PlaceScoreButton(QWidget* parent, const QString& name, const Box& box, const Scale& scale) {
    auto* button = new ScoreButton(parent, name);
    button->setGeometry(scale.Rect(ToRect(box)));
    button->setFont(Fonts::Sans(scale.Px(MainLayout::WindowFont)));
    return button;
}

// A cell button reaches one line past where its right and lower neighbours begin, so that
// neighbours overlap by exactly the width of a bevel line at every scale, as in the design; scaling
// each box alone would round some overlaps away below 1 and widen others above.
QRect CellPlace(int row, int column, const Scale& scale) {
    const Box cell = MainLayout::CellButton(row, column), next = MainLayout::CellButton(row + 1, column + 1);
    const QPoint topLeft = scale.Point({cell.left, cell.top});
    const QPoint end = scale.Point({next.left, next.top}) + QPoint(scale.Line(1), scale.Line(1));
    return QRect(topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y()));
}

QRect WholeScreen(const QWidget& window) {
    QScreen* screen = window.screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(QPoint(), window.size());
}

// Where a box of the inner size stands centred in the outer one; at its top-left corner when it is
// the larger.
QPoint Centred(QSize outer, QSize inner) {
    const QSize room = outer - inner;
    return {std::max(0, room.width() / 2), std::max(0, room.height() / 2)};
}

// The desktop's frame keeps the design's size at every scale.
QSize WithFrame(QSize client) {
    return client + QSize(MainLayout::OuterWidth - MainLayout::ClientWidth, MainLayout::OuterHeight - MainLayout::ClientHeight);
}

Label* ScoreLabel(QWidget* parent, const QString& name, const Box& box, Rgb colour, const Scale& scale) {
    auto* label = new Label(parent, name, scale.Rect(ToRect(box)), Fonts::Sans(scale.Px(MainLayout::ScoreFont)), true);
    PaintColours(*label, ToColour(colour));
    label->SetCaption(QStringLiteral(" 0 "));
    return label;
}

}  // namespace

TForma::TForma(ActiveWindow& activation, RandomSource& random, const Scale& scale)
    : Form(activation, QStringLiteral("Forma")),
      activeWindow_(activation),
      scale_(scale),
      board_(random),
      requests_(*this, bank_),
      rules_(board_, bank_, requests_, *this) {
    setWindowTitle(GameTitle());
    resize(LayoutSize());
    CentreWhenFirstShown(WithFrame(size()));
    setFont(Fonts::Sans(scale_.Px(MainLayout::WindowFont)));
    PaintColours(*this, ButtonFace(*this));

    // Created in this order, which is also the order in which they stack.
    CreateThemes();
    CreateBoard();
    CreateScorePanel();

    Timer1.OnTimer = [this] { Timer1Timer(); };
}

void TForma::ReadyFonts(const Scale& scale) {
    for (const int size : {MainLayout::WindowFont, MainLayout::ScoreFont, MainLayout::TitleFont})
        (void)QFontMetrics(Fonts::Sans(scale.Px(size))).horizontalAdvance(QStringLiteral("Ая A0"));
}

TForma::~TForma() = default;

void TForma::Connect(TForm1& question, TForm2& banner, Tfgend& gameEnd) {
    requests_.Connect(question, banner, gameEnd);
    // A key that no control of a window takes reaches the window itself, where this sees it.
    for (QWidget* window : std::initializer_list<QWidget*>{this, &question, &banner, &gameEnd})
        window->installEventFilter(this);
}

void TForma::CreateThemes() {
    for (int theme = 1; theme <= ThemeCount; ++theme) {
        Tema_[theme] = new Label(this, QStringLiteral("Tema%1").arg(theme),
                                 scale_.Rect(ToRect(MainLayout::ThemeTitle(theme))),
                                 Fonts::Sans(scale_.Px(MainLayout::TitleFont)), true);
        Tema_[theme]->SetCaption(QStringLiteral("Label"));
    }
    // One picture a level, shared by the five themes' buttons: the built-in one, and at another
    // scale than 1 the same drawn afresh at that scale rather than enlarged, so the digit and the
    // outline stay sharp. What a button shows of it is made once for all buttons of that size.
    QList<QImage> glyphs;
    for (int level = 1; level <= LevelCount; ++level) glyphs.push_back(BuiltInQuestionPicture(level));
    const QList<QImage> drawn =
        scale_.Factor() == 1.0 ? glyphs : QuestionGlyphs(Fonts::Sans(MainLayout::WindowFont), scale_.Factor());
    std::array<std::optional<std::pair<QSize, ShownPicture>>, LevelCount + 1> shown;
    for (int theme = 1; theme <= ThemeCount; ++theme)
        for (int level = 1; level <= LevelCount; ++level) {
            auto* button = new ImageButton(this, QStringLiteral("spb%1%2").arg(theme).arg(level),
                                           scale_.Rect(ToRect(MainLayout::QuestionButton(theme, level))), scale_);
            if (!shown[level] || shown[level]->first != button->size())
                shown[level].emplace(button->size(), button->ShownPart(glyphs[level - 1], drawn[level - 1]));
            button->Show(shown[level]->second);
            connect(button, &QAbstractButton::clicked, this,
                    [this, theme, level] { Guarded([&] { rules_.PickQuestion(theme, level); }); });
            spb_[theme][level] = button;
        }
}

void TForma::CreateBoard() {
    QFrame* panel =
        RaisedPanel(this, QStringLiteral("Panel"), MainLayout::Panel, ToColour(MainLayout::Silver), scale_);
    panel->setFont(Fonts::Sans(scale_.Px(MainLayout::WindowFont)));
    for (int number = 1; number <= BoardSize * BoardSize; ++number) {
        const int row = (number - 1) / BoardSize + 1;
        const int column = (number - 1) % BoardSize + 1;
        auto* button = new ImageButton(panel, QStringLiteral("sb%1").arg(number, 2, 10, QLatin1Char('0')),
                                       CellPlace(row, column, scale_), scale_);
        connect(button, &QAbstractButton::clicked, this,
                [this, row, column] { Guarded([&] { rules_.Shoot(row, column); }); });
        sb_[row][column] = button;
    }
    for (int index = 0; index < MainLayout::BoardLabelCount; ++index) {
        const MainLayout::BoardLabel& design = MainLayout::BoardLabels[index];
        auto* label = new Label(panel, QStringLiteral("Label%1").arg(index + 1), scale_.Rect(ToRect(design.box)),
                                Fonts::Sans(scale_.Px(MainLayout::TitleFont)), false);
        // The substitute face is a little wider than the design's: centred, a glyph that does
        // not quite fit its box loses the same sliver at both sides and stays over its cells.
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->SetCaption(QString::fromUtf8(design.caption));
    }
}

void TForma::CreateScorePanel() {
    QFrame* panel = RaisedPanel(this, QStringLiteral("Panel1"), MainLayout::Panel1, ButtonFace(*this), scale_);
    Red = ScoreLabel(panel, QStringLiteral("Red"), MainLayout::Red, MainLayout::ScoreRed, scale_);
    Green = ScoreLabel(panel, QStringLiteral("Green"), MainLayout::Green, MainLayout::ScoreLime, scale_);
    BitBtn1 = PlaceScoreButton(panel, QStringLiteral("BitBtn1"), MainLayout::BitBtn1, scale_);
    BitBtn2 = PlaceScoreButton(panel, QStringLiteral("BitBtn2"), MainLayout::BitBtn2, scale_);
    connect(BitBtn1, &QAbstractButton::clicked, this, [this] { Guarded([this] { BitBtn1Click(); }); });
    connect(BitBtn2, &QAbstractButton::clicked, this, [this] { Guarded([this] { BitBtn2Click(); }); });
    BitBtn1->OnTakeBack = [this] { rules_.TakeBackRed(); };
    BitBtn2->OnTakeBack = [this] { rules_.TakeBackGreen(); };
}

void TForma::FormActivate() {
    // The guard is set before the work, so a failure below is never tried again.
    if (Timer1.Tag() != 0) return;
    Timer1.SetTag(1);
    AttachButtons();
    LoadQuestions();
    board_.PlaceFleet();
}

QSize TForma::LayoutSize() const { return scale_.Size({MainLayout::ClientWidth, MainLayout::ClientHeight}); }

void TForma::StartFullScreen() {
    startFullScreen_ = true;
    PlaceAt(WholeScreen(*this).topLeft());
}

void TForma::PrepareFirstShowing() {
    if (startFullScreen_) SetFullScreen(true);
}

bool TForma::FullScreen() const { return windowState().testFlag(Qt::WindowFullScreen); }

void TForma::SetFullScreen(bool on) {
    if (on) {
        // A window manager puts the window over its screen; without one, nothing else would.
        // Set before the state: Qt takes a later change of geometry as leaving full screen.
        setGeometry(WholeScreen(*this));
        setWindowState(windowState() | Qt::WindowFullScreen);
    } else {
        setWindowState(windowState() & ~Qt::WindowFullScreen);
        resize(LayoutSize());
        move(CentredPlace(WithFrame(size())));
    }
    PlaceLayout();
}

QPoint TForma::FullScreenLayoutOrigin() const {
    const QRect screen = WholeScreen(*this);
    return screen.topLeft() + Centred(screen.size(), LayoutSize());
}

QPoint TForma::LayoutOrigin() const { return mapToGlobal(layoutOffset_); }

void TForma::PlaceLayout() {
    const QPoint offset = FullScreen() ? Centred(size(), LayoutSize()) : QPoint();
    if (offset == layoutOffset_) return;
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        control->move(control->pos() + offset - layoutOffset_);
    layoutOffset_ = offset;
}

bool TForma::FullScreenKey(const QKeyEvent& event) {
    const bool plain = (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && !event.isAutoRepeat();
    if (!plain) return false;
    if (event.key() == Qt::Key_F11) {
        if (!FullScreen() && !LayoutFitsWholeScreen()) {
            TellWhyNotFullScreen();
            return true;
        }
        // Pressed on the banner or a card, the key leaves it the active window.
        if (!FullScreen()) activeWindow_.KeepActiveThroughMainChange();
        SetFullScreen(!FullScreen());
        return true;
    }
    if (event.key() == Qt::Key_Escape && FullScreen()) {
        SetFullScreen(false);
        return true;
    }
    return false;
}

bool TForma::LayoutFitsWholeScreen() const {
    const QSize screen = WholeScreen(*this).size(), layout = LayoutSize();
    return layout.width() <= screen.width() && layout.height() <= screen.height();
}

void TForma::TellWhyNotFullScreen() {
    const QSize screen = WholeScreen(*this).size();
    const Scale fitting = Scale::Fitting({MainLayout::ClientWidth, MainLayout::ClientHeight}, screen);
    QMessageBox box(QMessageBox::Information, GameTitle(), NoFullScreenText(scale_, fitting, screen), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

bool TForma::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return Form::eventFilter(watched, event);
    bool taken = false;
    Guarded([&] { taken = FullScreenKey(*static_cast<QKeyEvent*>(event)); });
    if (taken) event->accept();
    return taken;
}

// The window manager may change the size and the state later, and on its own.
void TForma::resizeEvent(QResizeEvent* event) {
    Form::resizeEvent(event);
    Guarded([this] { PlaceLayout(); });
}

void TForma::changeEvent(QEvent* event) {
    Form::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) Guarded([this] { PlaceLayout(); });
}

void TForma::AttachButtons() {
    Rules::CellTags cells{};
    Rules::QuestionTags questions{};
    for (int row = 1; row <= BoardSize; ++row)
        for (int column = 1; column <= BoardSize; ++column) cells[row][column] = sb_[row][column];
    for (int theme = 1; theme <= ThemeCount; ++theme)
        for (int level = 1; level <= LevelCount; ++level) questions[theme][level] = spb_[theme][level];
    rules_.Attach(cells, questions);
}

void TForma::LoadQuestions() {
    // The titles shown while the file was being read are decoded again by what the whole reading
    // found, also when it failed part of the way.
    try {
        bank_.LoadQuestions(
            [this](int theme, const Text& title) { titles_.Receive(theme, title, bank_.Encoding); });
    } catch (...) {
        titles_.Redecode(bank_.Encoding);
        throw;
    }
    titles_.Redecode(bank_.Encoding);
}

void TForma::BitBtn1Click() { rules_.AwardRed(); }

void TForma::BitBtn2Click() { rules_.AwardGreen(); }

void TForma::Timer1Timer() { rules_.EndDelayTick(); }

}  // namespace tarvelin

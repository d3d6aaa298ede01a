#include "MainWin.h"

#include "AboutBox.h"
#include "AccessibleFactory.h"
#include "AppTitle.h"
#include "CueFiles.h"
#include "Cursors.h"
#include "DeckImages.h"
#include "DiscardsWindow.h"
#include "FontUnits.h"
#include "GameTexts.h"
#include "HintFrame.h"
#include "LastBoutWindow.h"
#include "RowLayout.h"
#include "TableLayout.h"
#include "TileFile.h"
#include "ui_MainFrm.h"

#include <QActionGroup>
#include <QDebug>
#include <QDir>
#include <QKeyEvent>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QToolTip>
#include <QWindow>

#include <array>
#include <cmath>

TMainFrm::TMainFrm(std::uint64_t seed, ICuePlayer* cues, QWidget* parent)
    : QMainWindow(parent)
    , ui(std::make_unique<Ui::TMainFrm>())
    , m_cues(cues)
    , m_session(seed, m_reports)
    , m_game(m_session.Game())
{
    ListenToGame();
    FormCreate();
}

TMainFrm::~TMainFrm() = default;

// Everything the whole run shares is made here, in this order: options, cursors, the table
// picture and its tile, the card buttons, the first design and the title banner. The first frame
// shows no card and no suit, so the first design's pictures are read after it and the suit icons
// at the first deal.
void TMainFrm::FormCreate()
{
    InstallAccessibleFactory(); // before the first widget is asked for its accessible face
    ui->setupUi(this);
    setWindowTitle(GameTexts::gameTitle());
    // A fixed window: the client area keeps its 632 x 414 and the window fits around it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // F1 belongs to the "Игра" menu item, which runs nothing: the key is taken and does nothing.
    ui->GameMenu->menuAction()->setShortcut(QKeySequence(Qt::Key_F1));
    UseFontPixelSizes();
    m_buttonBase = ui->ActionButton->geometry();
    m_panelBase = ui->MessagePanel->geometry();
    m_clientBase = ui->ClientArea->minimumSize();
    ConnectMenu();

    m_session.SetSound(true);
    m_session.SetAnimation(true);
    // The ratio of the screen the window will open on; checked again once it is shown.
    m_ratio = devicePixelRatioF();
    InstallCursors();

    const QSize client = ui->ClientArea->minimumSize();
    m_picture = TTablePicture(
        QSize(client.width(), client.height() - ui->MessagePanel->height()), m_ratio);
    ui->ClientArea->SetPicture(&m_picture.TableBitmap());
    LoadDesk();

    CreateCards();
    SetUpAccessibility();
    // Tooltips of the table and the panel (and, below, the first frame's end).
    ui->ClientArea->installEventFilter(this);
    ui->MessagePanel->installEventFilter(this);
    layout()->activate(); // the outer size is needed for the banner below

    SelectFirstDesign(int(m_session.Streams().Design.Below(5)) + 1);
    PaintBackground(); // the table of a game not yet started: no card on it
    ShowBanner(GameTexts::titleBanner());
    m_titleOnTable = true;
    m_titleOuter = PictureOuter();
}

void TMainFrm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

// The window has its platform window now: its screen, its ratio and, where the window system
// tells it at once, its frame.
void TMainFrm::FormShow()
{
    connect(windowHandle(), &QWindow::screenChanged, this, &TMainFrm::UpdateRatio);
    connect(ui->ClientArea, &TTableView::PictureRatioDiffers, this, &TMainFrm::UpdateRatio,
        Qt::QueuedConnection);
    UpdateRatio();
    PlaceTitleBanner();
}

// A window manager that frames the window after it is shown moves it into the frame.
void TMainFrm::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    PlaceTitleBanner();
}

// Until the frame is known the outer size is the client area and menu alone, which would put the
// title higher and further left than the end-of-game banners.
void TMainFrm::PlaceTitleBanner()
{
    if (!m_titleOnTable || PictureOuter() == m_titleOuter)
        return;
    m_titleOuter = PictureOuter();
    m_picture.RedrawTable(State(), m_cardPictures, m_colorDesk, m_titleOuter);
    m_picture.ShowBanner(GameTexts::titleBanner(), m_titleOuter);
    ui->ClientArea->update();
}

// On a screen with another ratio the design, the cursors and the table picture are made again
// for it; the game and the frame on the table stay as they are.
void TMainFrm::UpdateRatio()
{
    const qreal ratio = devicePixelRatioF();
    if (ratio == m_ratio)
        return;
    m_ratio = ratio;
    // A first design still waiting for the first frame is read at the new ratio when it comes.
    if (m_pendingDesign == 0)
        if (std::optional<TCardPictures> pictures = LoadDeckImages(m_design, DrawingRatio()))
            m_cardPictures = std::move(*pictures);
    InstallCursors();
    m_picture.SetRatio(DrawingRatio(), m_cardPictures);
    for (int n = 1; n <= kCardCount; ++n)
        m_cards[size_t(n)]->update();
    ui->ClientArea->update();
}

void TMainFrm::ConnectMenu()
{
    connect(ui->NewGameAction, &QAction::triggered, this, &TMainFrm::StartNewGame);
    connect(ui->DiscardsAction, &QAction::triggered, this, &TMainFrm::ShowDiscards);
    connect(ui->LastBoutAction, &QAction::triggered, this, &TMainFrm::ShowLastBout);
    connect(ui->ExitAction, &QAction::triggered, this, &TMainFrm::ExitGame);
    connect(ui->SoundAction, &QAction::triggered, this, &TMainFrm::ToggleSound);
    connect(ui->AnimationAction, &QAction::triggered, this, &TMainFrm::ToggleAnimation);
    connect(ui->ClothAction, &QAction::triggered, this, &TMainFrm::ToggleCloth);
    connect(ui->PassingAction, &QAction::triggered, this, &TMainFrm::TogglePassing);
    for (QAction* item : ui->DesignGroup->actions())
        connect(item, &QAction::triggered, this, [this, item] { ChooseDesign(item); });
    connect(ui->RandomDesignAction, &QAction::triggered, this, &TMainFrm::ToggleRandomDesign);
    connect(ui->AboutAction, &QAction::triggered, this, &TMainFrm::ShowAbout);
    for (QAction* item : ui->ScaleGroup->actions())
        connect(item, &QAction::triggered, this,
            [this, item] { SetScale(item->property("Tag").toInt() / 100.0); });
    // Ctrl+= is where Ctrl+Plus is without Shift on many keyboards.
    ui->ZoomInAction->setShortcuts(
        { QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal) });
    connect(ui->ZoomInAction, &QAction::triggered, this, &TMainFrm::ZoomIn);
    connect(ui->ZoomOutAction, &QAction::triggered, this, &TMainFrm::ZoomOut);
    connect(ui->ZoomResetAction, &QAction::triggered, this, [this] { SetScale(1); });
    connect(ui->HintAction, &QAction::triggered, this, &TMainFrm::ShowHint);
    connect(ui->StatisticsAction, &QAction::triggered, this, &TMainFrm::ShowStatistics);
    for (QAction* item : ui->OpponentGroup->actions())
        connect(item, &QAction::triggered, this,
            [this, item] { ChooseOpponent(TOpponent(item->property("Tag").toInt())); });
    // The computer's move, found on its thread, is played on the window's.
    m_session.ThinkOffThread([this] {
        QMetaObject::invokeMethod(this, &TMainFrm::ThinkingFinished, Qt::QueuedConnection);
    });
    m_busyPointer.setSingleShot(true);
    m_busyPointer.setInterval(150);
    connect(&m_busyPointer, &QTimer::timeout, this, [this] {
        QGuiApplication::setOverrideCursor(Qt::BusyCursor);
        m_busyPointerShown = true;
    });
    connect(ui->ActionButton, &QPushButton::clicked, this, &TMainFrm::PressActionButton);
    connect(ui->MessagePanel, &TPanel::DoubleClicked, this, &TMainFrm::MessagePanelDoubleClick);
}

// The form gives each part's cursor as a number in its "Cursor" property: 1 the pointing hand,
// 2 the closed hand, 0 the arrow.
// The card buttons, made later, have the pointing hand (see CreateCards); at a change of ratio
// they get it again here.
void TMainFrm::InstallCursors()
{
    QList<QWidget*> parts = findChildren<QWidget*>();
    parts.append(this);
    for (QWidget* part : parts) {
        const QVariant n = part->property("Cursor");
        if (n.isValid())
            part->setCursor(ScreenCursor(n.toInt(), m_ratio));
    }
    const QCursor hand = ScreenCursor(1, m_ratio);
    for (TCardImg* card : m_cards)
        if (card)
            card->setCursor(hand);
}

// The form gives its font sizes in points at 96 dots per inch; as pixel sizes the texts keep the
// size they were laid out for whatever the screen's resolution.
void TMainFrm::UseFontPixelSizes()
{
    for (QWidget* part :
        { static_cast<QWidget*>(ui->ActionButton), static_cast<QWidget*>(ui->MessagePanel) }) {
        QFont font = part->font();
        if (font.pointSize() > 0)
            font.setPixelSize(PointsToPixels(font.pointSize()));
        part->setFont(font);
    }
    m_buttonFontBase = ui->ActionButton->font().pixelSize();
    m_panelFontBase = ui->MessagePanel->font().pixelSize();
}

// --- The scale.

QRect TMainFrm::Scaled(QRect rect) const
{
    const QPoint from(Scaled(rect.left()), Scaled(rect.top()));
    const QPoint to(Scaled(rect.left() + rect.width()), Scaled(rect.top() + rect.height()));
    return QRect(from, QSize(to.x() - from.x(), to.y() - from.y()));
}

QSize TMainFrm::PictureOuter() const
{
    const QSize outer = OuterSize();
    if (m_scale == 1)
        return outer;
    return QSize(qRound(outer.width() / m_scale), qRound(outer.height() / m_scale));
}

namespace {
const std::array<int, 4> kScales { 100, 125, 150, 200 };
}

void TMainFrm::ZoomIn()
{
    for (int percent : kScales)
        if (percent > qRound(m_scale * 100)) {
            SetScale(percent / 100.0);
            return;
        }
}

void TMainFrm::ZoomOut()
{
    for (auto it = kScales.rbegin(); it != kScales.rend(); ++it)
        if (*it < qRound(m_scale * 100)) {
            SetScale(*it / 100.0);
            return;
        }
}

// The game and the frame on the table stay as they are: the parts take their new places and
// sizes, the design is read again for the new drawing ratio, the picture is made again for it
// and the window, fixed at its new size, is kept on the screen.
void TMainFrm::SetScale(qreal scale)
{
    for (QAction* item : ui->ScaleGroup->actions())
        if (item->property("Tag").toInt() == qRound(scale * 100))
            item->setChecked(true);
    if (scale == m_scale || scale <= 0)
        return;
    m_scale = scale;
    ui->ClientArea->SetScale(scale);
    ui->ClientArea->setFixedSize(Scaled(m_clientBase.width()), Scaled(m_clientBase.height()));
    ui->ActionButton->setGeometry(Scaled(m_buttonBase));
    ui->MessagePanel->setGeometry(Scaled(m_panelBase));
    for (const auto& [part, base] : { std::pair<QWidget*, int>(ui->ActionButton, m_buttonFontBase),
             std::pair<QWidget*, int>(ui->MessagePanel, m_panelFontBase) }) {
        QFont font = part->font();
        if (base > 0)
            font.setPixelSize(Scaled(base));
        part->setFont(font);
    }
    // A first design still waiting for the first frame is read at the new ratio when it comes.
    if (m_pendingDesign == 0)
        if (std::optional<TCardPictures> pictures = LoadDeckImages(m_design, DrawingRatio()))
            m_cardPictures = std::move(*pictures);
    for (TCardImg* card : m_cards)
        if (card)
            card->SetScale(scale);
    layout()->activate();
    m_picture.SetRatio(DrawingRatio(), m_cardPictures, PictureOuter());
    if (m_titleOnTable)
        m_titleOuter = PictureOuter();
    LayoutPlayerHand();
    FormPaint();
    KeepOnScreen();
    UpdateLastBoutWindow(); // its cards come from the design read again
}

// Grown, the window may reach past the screen's edge: it is moved back, as far as its top-left
// corner, which stays on the screen.
void TMainFrm::KeepOnScreen()
{
    const QScreen* shownOn = screen();
    if (!shownOn || !isVisible())
        return;
    const QRect room = shownOn->availableGeometry();
    const QRect frame = frameGeometry();
    QPoint to = frame.topLeft();
    if (frame.right() > room.right())
        to.rx() -= frame.right() - room.right();
    if (frame.bottom() > room.bottom())
        to.ry() -= frame.bottom() - room.bottom();
    to.setX(std::max(to.x(), room.left()));
    to.setY(std::max(to.y(), room.top()));
    if (to != frame.topLeft())
        move(to);
}

void TMainFrm::LiftCard(TCardImg* card, bool lifted)
{
    card->move(card->x(), Scaled(lifted ? kLiftedTop : kHandTop));
}

bool TMainFrm::IsLifted(const TCardImg* card) const
{
    return card->y() == Scaled(kLiftedTop);
}

// The background tile is read once, from the folder the program was started in. Without it the
// table is plain green, and the player is told once.
void TMainFrm::LoadDesk()
{
    const TTileFile tile(QStringLiteral("Desk.bmp"));
    if (tile.isUsable()) {
        m_picture.SetDeskBitmap(tile.image());
        return;
    }
    m_picture.SetDeskBitmap(QImage());
    // The box names no folder and no reason; the line on standard error says where the tile was
    // looked for and what is wrong with the file found there.
    const QString folder = QDir::toNativeSeparators(QDir::currentPath());
    if (tile.isMissing())
        qWarning().noquote() << QStringLiteral("talvei: no readable Desk.bmp in %1 (the table tile "
                                               "is read from the folder the game is started in)")
                                    .arg(folder);
    else
        qWarning().noquote()
            << QStringLiteral("talvei: cannot use Desk.bmp in %1: %2").arg(folder, tile.problem());
    QMessageBox box(QMessageBox::NoIcon, AppTitle(),
        tr("Не найден рисунок фона - файл \"Desk.bmp\""), QMessageBox::Ok);
    box.exec();
}

void TMainFrm::CreateCards()
{
    const QCursor hand = ScreenCursor(1, m_ratio); // made once: each is a picture to convert
    for (int n = 1; n <= kCardCount; ++n) {
        auto* card = new TCardImg(TCardNo(n), m_cardPictures, ui->ClientArea);
        card->setCursor(hand);
        card->hide();
        connect(card, &QPushButton::clicked, this,
            [this, card] { CardClick(card, card->ShiftClick()); });
        m_cards[size_t(n)] = card;
    }
}

// Made at the first deal rather than with the window: no icon of a suit is shown before it, and
// each is made once for the whole run.
const QIcon& TMainFrm::SuitIcon(int suit)
{
    QIcon& icon = m_suitIcons[size_t(suit)];
    if (icon.isNull()) {
        // 64 pixels serve a 32-pixel icon on a screen of twice the density.
        for (int size : { 64, 32, 16 })
            icon.addFile(
                QStringLiteral(":/icons/ICO%1-%2.png").arg(suit + 1).arg(size), QSize(size, size));
    }
    return icon;
}

TStage TMainFrm::Stage() const
{
    return m_game.Stage();
}

void TMainFrm::StartNewGame()
{
    if (m_session.Wait([this] { StartNewGame(); }))
        return;
    const TSpokenCommand command(*this);
    if (m_randomDesign)
        ChooseDesign(nullptr);
    m_session.NewGame();
    ShowThinking();
}

void TMainFrm::PressActionButton()
{
    if (m_session.Wait([this] { PressActionButton(); }))
        return;
    const TSpokenCommand command(*this);
    // "Старт" goes through the window's own command, so that a random design is chosen first.
    if (Stage() == TStage::Idle)
        StartNewGame();
    else {
        m_session.PressActionButton();
        ShowThinking();
    }
}

// A first click lifts a card and lowers the rest of the hand; a click on the lifted card plays it.
void TMainFrm::CardClick(TCardImg* Sender, bool passOn)
{
    if (m_session.Wait([this, Sender, passOn] { CardClick(Sender, passOn); }))
        return;
    // A click that waited for the computer's move may be on a card that has left the hand.
    if (Sender->isHidden() || !State().Hands[kPlayerSeat].contains(Sender->CardNo()))
        return;
    const TSpokenCommand command(*this);
    ClearHint();
    for (int n = 1; n <= kCardCount; ++n) {
        TCardImg* card = m_cards[size_t(n)];
        if (card == Sender) {
            if (IsLifted(card)) {
                PlayCard(Sender, passOn);
                return;
            }
            LiftCard(card, true);
            m_narrator.Lifted(TCardNo(n));
        } else if (State().Hands[kPlayerSeat].contains(n)) {
            LiftCard(card, false);
        }
    }
    DescribeHand();
}

// A card that can only pass the attack on passes it when played; Shift chooses the pass for a card
// that could also beat, and changes nothing elsewhere.
void TMainFrm::PlayCard(TCardImg* Sender, bool passOn)
{
    const TCardNo n = Sender->CardNo();
    const bool played
        = passOn && m_game.PassCards().contains(n) ? m_session.PassCard(n) : m_session.PlayCard(n);
    // A refused card changes nothing and stays lifted; only a screen reader hears about it.
    if (!played && Stage() != TStage::Idle)
        m_narrator.Refused();
    ShowThinking();
}

void TMainFrm::ChooseDesign(QAction* Sender)
{
    if (Sender)
        SelectDeck(Sender->property("Tag").toInt());
    else
        SelectDeck(int(m_session.Streams().Design.Below(5)) + 1);
    RefreshAfterDesignChange();
}

// A double-click on the message panel opens the sixth design, which has no menu item; its cue
// sounds even with the sound switched off.
void TMainFrm::MessagePanelDoubleClick()
{
    if (m_cues)
        m_cues->Play(CueFile(TCue::Won), TCueMode::Async);
    SelectDeck(6);
    RefreshAfterDesignChange();
}

void TMainFrm::ToggleRandomDesign()
{
    m_randomDesign = !m_randomDesign;
    ui->RandomDesignAction->setChecked(m_randomDesign);
}

void TMainFrm::SelectDeck(int Design)
{
    m_pendingDesign = 0; // a design chosen now replaces the first one if it is still unread
    if (std::optional<TCardPictures> pictures = LoadDeckImages(Design, DrawingRatio()))
        m_cardPictures = std::move(*pictures);
    m_design = Design;
    TickDesignItem(Design);
}

void TMainFrm::TickDesignItem(int Design)
{
    // Design 6 has no item; the item ticked before stays ticked.
    const QList<QAction*> items = ui->DesignGroup->actions();
    for (QAction* item : items)
        if (item->property("Tag").toInt() == Design)
            item->setChecked(true);
}

// The first frame needs the design's item ticked and its card size (the card buttons are sized
// with the window), but none of its pictures: decoding them is the largest part of the start, so
// it waits until the window is on the screen. Whatever draws a card, shows the hand or hands out
// the back calls FinishDesignLoad first, so nothing ever sees the design half loaded.
void TMainFrm::SelectFirstDesign(int Design)
{
    std::optional<TCardPictures> size = LoadDeckSize(Design);
    if (!size) {
        SelectDeck(Design); // read it all now, as a change of design does
        RefreshAfterDesignChange();
        return;
    }
    m_cardPictures = std::move(*size);
    TickDesignItem(Design);
    for (int n = 1; n <= kCardCount; ++n)
        m_cards[size_t(n)]->UpdateShape();
    m_design = Design;
    m_pendingDesign = Design;
}

// The table's first paint is the window's first frame on the screen; the pictures are read, and
// FirstFrameShown is sent, as soon as it is done. (A timer started before the window is shown
// fires before that paint.)
bool TMainFrm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->ClientArea && event->type() == QEvent::Paint) {
        if (m_pendingDesign != 0)
            QTimer::singleShot(0, this, &TMainFrm::FinishDesignLoad);
        if (!m_firstFrameShown) {
            m_firstFrameShown = true;
            QTimer::singleShot(0, this, &TMainFrm::FirstFrameShown);
        }
    }
    if (watched == ui->ActionButton && event->type() == QEvent::KeyPress)
        return ActionButtonKeyPress(static_cast<QKeyEvent*>(event));
    if (event->type() == QEvent::ToolTip
        && (watched == ui->ClientArea || watched == ui->MessagePanel)) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QPoint onTable(
            int(std::floor(help->pos().x() / m_scale)), int(std::floor(help->pos().y() / m_scale)));
        const QString tip = watched == ui->MessagePanel
            ? GameTexts::panelTip(Stage(), m_game.Rules().Passing())
            : TableTip(onTable);
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, static_cast<QWidget*>(watched));
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// What the pointer rests on in the table picture, while it shows a game: a card in play, the
// deck and the trump, or the computer's hand.
QString TMainFrm::TableTip(QPoint point) const
{
    const TGameState& state = State();
    if (!m_picture.ShowsGame() || state.TrumpCards.empty())
        return {};
    const std::vector<TTableCard> table = TableRows();
    const QSize card = m_cardPictures.Size();
    const int place = TableLayout::TableCardAt(state, point, card);
    if (place > 0 && size_t(place) <= table.size())
        return GameTexts::tableCardTip(table, size_t(place - 1));
    if (TableLayout::DeckArea(state, card).contains(point))
        return GameTexts::deckTip(state);
    if (TableLayout::ComputerHandArea(state, card).contains(point))
        return GameTexts::computerHandTip(state.Counts[kComputerSeat]);
    return {};
}

void TMainFrm::FinishDesignLoad()
{
    if (m_pendingDesign != 0)
        SelectDeck(m_pendingDesign); // the same size: the card buttons keep their shape
}

const QImage& TMainFrm::BackBitmap()
{
    FinishDesignLoad();
    return m_cardPictures.Back();
}

// The game is kept as it is; every card takes the new size at its place, the hand is laid out
// again (a lifted card drops back) and the table is drawn anew, which also clears a banner.
void TMainFrm::RefreshAfterDesignChange()
{
    for (int n = 1; n <= kCardCount; ++n) {
        m_cards[size_t(n)]->UpdateShape();
        m_cards[size_t(n)]->repaint();
    }
    RefreshTable();
    UpdateLastBoutWindow();
}

// After a change of how the table looks, not of the game: the table drawn anew, the hand laid out
// again over it, and both on the screen at once.
void TMainFrm::RefreshTable()
{
    RedrawTable();
    LayoutPlayerHand();
    FormPaint();
}

void TMainFrm::ToggleCloth()
{
    m_colorDesk = !m_colorDesk;
    ui->ClothAction->setChecked(m_colorDesk);
    RefreshTable();
}

// The option flags are the masters; the ticks only show them.
void TMainFrm::ToggleSound()
{
    m_session.SetSound(!m_game.SoundOn);
    ui->SoundAction->setChecked(m_game.SoundOn);
}

void TMainFrm::ToggleAnimation()
{
    m_session.SetAnimation(!m_game.AnimationOn);
    ui->AnimationAction->setChecked(m_game.AnimationOn);
}

void TMainFrm::TogglePassing()
{
    const bool passing = !m_game.NextRules().Passing();
    m_session.SetRules(TRules { passing ? TRuleSet::Passing : TRuleSet::Classic });
    ui->PassingAction->setChecked(passing);
}

void TMainFrm::ExitGame()
{
    close();
}

// The discarded-cards window and the About box are opened from here.
void TMainFrm::ShowDiscards()
{
    FinishDesignLoad();
    TDiscardsWindow::ShowModalFor(State().Discards, m_cardPictures, this, [this] { ClickSound(); });
}

void TMainFrm::ShowLastBout()
{
    FinishDesignLoad();
    if (!m_lastBoutWindow) {
        m_lastBoutWindow = new TLastBoutWindow(m_cardPictures, this);
        m_lastBoutWindow->ShowBout(m_bouts);
        // Beside the table, right or left, where the screen has room, so that neither hides the
        // other.
        const QRect outer = frameGeometry();
        const QRect room = screen() ? screen()->availableGeometry() : QRect();
        const QSize size = m_lastBoutWindow->size();
        for (const QPoint beside :
            { outer.topRight() + QPoint(8, 0), outer.topLeft() - QPoint(8 + size.width(), 0) })
            if (room.contains(QRect(beside, size))) {
                m_lastBoutWindow->move(beside);
                break;
            }
    } else {
        m_lastBoutWindow->ShowBout(m_bouts);
    }
    if (!m_lastBoutWindow->isVisible())
        ClickSound();
    m_lastBoutWindow->show();
    m_lastBoutWindow->raise();
    m_lastBoutWindow->activateWindow();
}

void TMainFrm::UpdateLastBoutWindow()
{
    if (m_lastBoutWindow && m_lastBoutWindow->isVisible())
        m_lastBoutWindow->ShowBout(m_bouts);
}

void TMainFrm::ShowAbout()
{
    FinishDesignLoad();
    TAboutBox::ShowModalFor(m_cardPictures.Back(), this, [this] { ClickSound(); });
}

// The click as a secondary window opens and closes; the game's own clicks are its cues.
void TMainFrm::ClickSound()
{
    if (m_game.SoundOn && m_cues)
        m_cues->Play(CueFile(TCue::Click), TCueMode::Async);
}

void TMainFrm::FormPaint()
{
    // repaint(), not update(): each picture must be on the screen before the game goes on, or
    // the card-by-card refill would show only its last frame.
    ui->ClientArea->repaint(m_scale == 1 ? m_picture.TableBitmap().rect()
                                         : Scaled(QRect(QPoint(0, 0), m_picture.LogicalSize())));
}

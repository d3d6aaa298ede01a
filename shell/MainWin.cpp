#include "MainWin.h"

#include "AboutBox.h"
#include "AccessibleFactory.h"
#include "AppTitle.h"
#include "CueFiles.h"
#include "Cursors.h"
#include "DiscardsWindow.h"
#include "GameTexts.h"
#include "HintFrame.h"
#include "LastBoutWindow.h"
#include "RowLayout.h"
#include "TableTips.h"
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
#include <QWindow>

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
    m_geometry.TakeParts(*ui->ClientArea, *ui->ActionButton, *ui->MessagePanel, *ui->ScaleGroup);
    m_designs.TakeItems(*ui->DesignGroup, *ui->RandomDesignAction);
    ConnectMenu();

    m_session.SetSound(true);
    m_session.SetAnimation(true);
    // The ratio of the screen the window will open on; checked again once it is shown.
    m_geometry.TakeRatio();
    InstallCursors();

    const QSize client = ui->ClientArea->minimumSize();
    m_picture = TTablePicture(
        QSize(client.width(), client.height() - ui->MessagePanel->height()), m_geometry.Ratio());
    ui->ClientArea->SetPicture(&m_picture.TableBitmap());
    LoadDesk();

    CreateCards();
    SetUpAccessibility();
    ui->ClientArea->installEventFilter(this); // for the first frame's end, below
    new TTableTips(*ui->ClientArea, *ui->MessagePanel,
        { m_game, m_picture, m_cardPictures, m_geometry, [this] { return TableRows(); } });
    layout()->activate(); // the outer size is needed for the banner below

    SelectFirstDesign(m_designs.RandomDesign());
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

// The game and the frame on the table stay as they are.
void TMainFrm::UpdateRatio()
{
    if (!m_geometry.TakeRatio())
        return;
    m_designs.Reload();
    InstallCursors();
    m_picture.SetRatio(m_geometry.DrawingRatio(), m_cardPictures);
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
            part->setCursor(ScreenCursor(n.toInt(), m_geometry.Ratio()));
    }
    const QCursor hand = ScreenCursor(1, m_geometry.Ratio());
    for (TCardImg* card : m_cards)
        if (card)
            card->setCursor(hand);
}

// --- The scale.

void TMainFrm::ZoomIn()
{
    if (const std::optional<qreal> scale = m_geometry.Larger())
        SetScale(*scale);
}

void TMainFrm::ZoomOut()
{
    if (const std::optional<qreal> scale = m_geometry.Smaller())
        SetScale(*scale);
}

// The game and the frame on the table stay as they are: the parts take their new places and
// sizes, the design is read again for the new drawing ratio, the picture is made again for it
// and the window, fixed at its new size, is kept on the screen.
void TMainFrm::SetScale(qreal scale)
{
    if (!m_geometry.SetScale(scale))
        return;
    m_designs.Reload();
    for (TCardImg* card : m_cards)
        if (card)
            card->SetScale(scale);
    layout()->activate();
    m_picture.SetRatio(m_geometry.DrawingRatio(), m_cardPictures, PictureOuter());
    if (m_titleOnTable)
        m_titleOuter = PictureOuter();
    LayoutPlayerHand();
    FormPaint();
    m_geometry.KeepOnScreen();
    UpdateLastBoutWindow(); // its cards come from the design read again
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
    // Made once: each is a picture to convert.
    const QCursor hand = ScreenCursor(1, m_geometry.Ratio());
    for (int n = 1; n <= kCardCount; ++n) {
        auto* card = new TCardImg(TCardNo(n), m_cardPictures, ui->ClientArea);
        card->setCursor(hand);
        card->hide();
        connect(card, &QPushButton::clicked, this,
            [this, card] { CardClick(card, card->ShiftClick()); });
        m_cards[size_t(n)] = card;
    }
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
    if (m_designs.RandomEachGame())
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
void TMainFrm::CardClick(TCardImg* Sender, bool transfer)
{
    if (m_session.Wait([this, Sender, transfer] { CardClick(Sender, transfer); }))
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
                PlayCard(Sender, transfer);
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
void TMainFrm::PlayCard(TCardImg* Sender, bool transfer)
{
    const TCardNo n = Sender->CardNo();
    const bool played
        = transfer && m_game.TransferCards().contains(n) ? m_session.TransferCard(n) : m_session.PlayCard(n);
    // A refused card changes nothing and stays lifted; only a screen reader hears about it.
    if (!played && Stage() != TStage::Idle)
        m_narrator.Refused();
    ShowThinking();
}

void TMainFrm::ChooseDesign(QAction* Sender)
{
    m_designs.Select(Sender ? Sender->property("Tag").toInt() : m_designs.RandomDesign());
    RefreshAfterDesignChange();
}

// A double-click on the message panel opens the sixth design, which has no menu item; its cue
// sounds even with the sound switched off.
void TMainFrm::MessagePanelDoubleClick()
{
    if (m_cues)
        m_cues->Play(CueFile(TCue::Won), TCueMode::Async);
    m_designs.Select(6);
    RefreshAfterDesignChange();
}

void TMainFrm::ToggleRandomDesign()
{
    m_designs.ToggleRandom();
}

// The first design's card size shapes the card buttons; its pictures wait for the first frame.
void TMainFrm::SelectFirstDesign(int Design)
{
    if (m_designs.SelectFirst(Design))
        for (int n = 1; n <= kCardCount; ++n)
            m_cards[size_t(n)]->UpdateShape();
    else
        RefreshAfterDesignChange();
}

// The table's first paint is the window's first frame on the screen; the pictures are read, and
// FirstFrameShown is sent, as soon as it is done. (A timer started before the window is shown
// fires before that paint.)
bool TMainFrm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->ClientArea && event->type() == QEvent::Paint) {
        if (m_designs.Pending())
            QTimer::singleShot(0, this, [this] { FinishDesignLoad(); });
        if (!m_firstFrameShown) {
            m_firstFrameShown = true;
            QTimer::singleShot(0, this, &TMainFrm::FirstFrameShown);
        }
    }
    if (watched == ui->ActionButton && event->type() == QEvent::KeyPress)
        return ActionButtonKeyPress(static_cast<QKeyEvent*>(event));
    return QMainWindow::eventFilter(watched, event);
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
    ui->ClientArea->repaint(Scale() == 1 ? m_picture.TableBitmap().rect()
                                         : Scaled(QRect(QPoint(0, 0), m_picture.LogicalSize())));
}

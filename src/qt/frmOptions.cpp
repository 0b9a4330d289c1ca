/*
 * Builds the main window from the desk's description and keeps it in step with a desk::Desk, which
 * holds all of the state. Widget signals go to the desk's handlers. The window's show methods
 * (changed, rowsReplaced, journalLinesAdded, batchProgress) read the desk's state back into the
 * widgets. The constructor's order matters: the widgets and the hidden Form2 must exist before the
 * desk is made with this window, signals are connected before showAll displays every element, and
 * the desk starts only after that. m_showing marks a display from the state, so a tab change it
 * causes is not reported as a click.
 */
#include "qt/frmOptions.h"

#include "qt/DriveList.h"
#include "qt/FileList.h"
#include "qt/FolderList.h"
#include "qt/Form2.h"
#include "qt/MSVexar.h"
#include "qt/WindowLook.h"
#include "text/Encoding.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLayout>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSocketNotifier>
#include <QTabBar>
#include <QTimer>
#include <QUrl>

#include <utility>

namespace vexar::qt {

using desk::Element;

namespace {

using desk::ElementDescription;
using desk::ElementKind;

QString qs(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

QString qs(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

// The widget of an element's kind; the tab strip's tabs, the timer and the menus are made apart.
QWidget* makeWidget(const ElementDescription& e, QWidget* container)
{
    // Menus, menu items and timers return null here, because buildElement makes them itself before
    // it gets this far.
    switch (e.kind) {
    case ElementKind::TabStrip: {
        auto* tabs = new QTabBar(container);
        // Tabs keep the width of their text, and the strip draws no base line under them.
        tabs->setExpanding(false);
        tabs->setDrawBase(false);
        tabs->setFocusPolicy(Qt::StrongFocus);
        return tabs;
    }
    case ElementKind::Page: {
        auto* page = new QWidget(container);
        // A page paints its own palette background, so the page that is in the window covers
        // whatever lies beneath it.
        page->setAutoFillBackground(true);
        return page;
    }
    case ElementKind::Frame:
        return new QGroupBox(qs(e.caption), container);
    case ElementKind::DriveList: {
        auto* list = new DriveList(container);
        blackPopup(list);
        return list;
    }
    case ElementKind::FolderList:
        return new FolderList(container);
    case ElementKind::FileList:
        return new FileList(container);
    case ElementKind::Label:
    case ElementKind::PathLabel: {
        auto* label = e.kind == ElementKind::PathLabel ? new PathLabel(container)
                                                       : new QLabel(qs(e.caption), container);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(e.centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
        // A label higher than a line wraps its text, as the Windows window's labels do.
        label->setWordWrap(e.height > 255);
        return label;
    }
    case ElementKind::Button:
        return new QPushButton(qs(e.caption), container);
    case ElementKind::CheckBox:
        return new QCheckBox(qs(e.caption), container);
    case ElementKind::List:
        return new QListWidget(container);
    case ElementKind::Journal: {
        auto* journal = new QListWidget(container);
        // The journal is read-only: no row can be chosen, and long lines are cut at the right with
        // an ellipsis instead of scrolling. Each row's tooltip carries the full text.
        journal->setSelectionMode(QAbstractItemView::NoSelection);
        journal->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        journal->setTextElideMode(Qt::ElideRight);
        return journal;
    }
    case ElementKind::Menu:
    case ElementKind::MenuItem:
    case ElementKind::Timer:
        break;
    }
    return nullptr;
}

} // namespace

void PathLabel::setPath(const QString& path)
{
    setText(path);
    // The tooltip keeps the whole path, because paintEvent may shorten it in the middle.
    setToolTip(path);
}

void PathLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font());
    const QRect area = contentsRect();
    // The path is shortened in the middle to fit the label's width, so the start of the path and
    // the file name both stay in sight. QLabel's own painting is not called, so word wrap plays no
    // part here.
    painter.drawText(area, int(alignment()), fontMetrics().elidedText(text(), Qt::ElideMiddle, area.width()));
}

frmOptions::frmOptions(desk::DeskFileSystem& fileSystem, WindowEnvironment environment, QWidget* parent)
    : QMainWindow(parent)
    , m_fileSystem(fileSystem)
    , m_environment(std::move(environment))
{
    buildWindow();
    // Form2 belongs to this window and is never shown; connectElements wires its lists like the
    // main window's own.
    m_form2 = new Form2(this);
    // The desk must exist before connectElements, because every handler there captures its
    // pointer.
    m_desk = std::make_unique<desk::Desk>(m_fileSystem, *this);
    connectElements();
    showAll();
    centreOnScreen();
    m_desk->startUp();
}

frmOptions::~frmOptions()
{
    // The start-list window has no owner; it goes with the program.
    delete m_startListWindow.data();
}

void frmOptions::buildWindow()
{
    const desk::WindowDescription& window = desk::mainWindow();
    setObjectName(qs(window.name));
    setWindowTitle(qs(window.title));
    applyBlackLook(this);

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("clientArea"));
    client->setFixedSize(pixels(window.clientWidth), pixels(window.clientHeight));
    setCentralWidget(client);
    // The fixed client size and SetFixedSize together make the window exactly the described client
    // area plus the menu bar.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // Elements are built in description order; a parent must be built before its children, since
    // buildElement finds it by name in m_elements.
    for (const ElementDescription& e : window.elements)
        buildElement(e);

    mnu_Fichier = element<QMenu>("mnu_Fichier");
    mnu_Version = element<QAction>("mnu_Version");
    tbsOptions = element<QTabBar>("tbsOptions");
    for (const desk::PageDescription& page : window.pages)
        picOptions[std::size_t(page.index)] = element<QWidget>(page.name);
    fraSample2 = element<QGroupBox>("fraSample2");
    Unite2 = element<DriveList>("Unite2");
    Repertoire2 = element<FolderList>("Repertoire2");
    Fichier2 = element<FileList>("Fichier2");
    NomFic2 = element<PathLabel>("NomFic2");
    Frame2 = element<QGroupBox>("Frame2");
    Drivelif = element<DriveList>("Drivelif");
    Dirlif = element<FolderList>("Dirlif");
    Filelif = element<FileList>("Filelif");
    Flif = element<PathLabel>("Flif");
    Listlif = element<QListWidget>("Listlif");
    cllif = element<QPushButton>("cllif");
    Timer1 = element<QTimer>("Timer1");
    List1 = element<QListWidget>("List1");
    List3 = element<QListWidget>("List3");
    List2 = element<QListWidget>("List2");
    ListTemps = element<QListWidget>("ListTemps");
    fraSample1 = element<QGroupBox>("fraSample1");
    Unite = element<DriveList>("Unite");
    Repertoire = element<FolderList>("Repertoire");
    Fichier = element<FileList>("Fichier");
    NomFic = element<PathLabel>("NomFic");
    Frame1 = element<QGroupBox>("Frame1");
    Drivecsv = element<DriveList>("Drivecsv");
    Dircsv = element<FolderList>("Dircsv");
    Fcsv = element<PathLabel>("Fcsv");
    evtcsv = element<QPushButton>("evtcsv");
    NomFic3 = element<QLabel>("NomFic3");
    StyleCamera = element<QLabel>("StyleCamera");
    Heure = element<QLabel>("Heure");
    fonctionauto = element<QPushButton>("fonctionauto");
    cmdCancel = element<QPushButton>("cmdCancel");
    StarFormat = element<QCheckBox>("StarFormat");
    Label1 = element<QLabel>("Label1");
    journal = element<QListWidget>("journal");
    statusLine = element<QLabel>("statusLine");
    returnCounts = element<QLabel>("returnCounts");

    for (const desk::TabDescription& tab : window.tabs)
        tbsOptions->setTabToolTip(tbsOptions->addTab(qs(tab.caption)), qs(tab.toolTip));
    arrangeTabOrder();
}

void frmOptions::buildElement(const ElementDescription& e)
{
    const desk::WindowDescription& window = desk::mainWindow();
    // An element with no parent goes in the client area.
    QObject* container = e.parent.empty() ? centralWidget() : m_elements.at(e.parent);
    QObject* made = nullptr;
    if (e.kind == ElementKind::Menu) {
        made = menuBar()->addMenu(qs(e.caption));
    } else if (e.kind == ElementKind::MenuItem) {
        // A menu item's container is taken to be the menu built before it.
        made = static_cast<QMenu*>(container)->addAction(qs(e.caption));
    } else if (e.kind == ElementKind::Timer) {
        // The timer's interval and whether it runs come later, from changed(Timer1).
        made = new QTimer(container);
    } else if (QWidget* widget = makeWidget(e, static_cast<QWidget*>(container))) {
        made = widget;
        widget->setFont(fontOf(e.font));
        applyColours(widget, e.colours);
        if (auto* list = qobject_cast<QListWidget*>(widget))
            sinkBorder(list);
        // A width of zero or less means the element fits its text. The description then works out
        // the width in twips, and the height becomes one line of the widget's font plus 2 pixels
        // instead of the described height.
        const int width = e.width > 0 ? e.width : window.fittingWidth(e);
        // A label that fits its text is one line of its font high.
        const int height = e.width > 0 ? pixels(e.height) : QFontMetrics(widget->font()).height() + 2;
        widget->setGeometry(pixels(e.left), pixels(e.top), pixels(width), height);
        widget->setToolTip(qs(e.toolTip));
        // A negative tab index takes the element out of keyboard focus altogether.
        if (e.tabIndex < 0)
            widget->setFocusPolicy(Qt::NoFocus);
        widget->setVisible(e.shown);
    }
    // Every element, widget or not, is registered by name, so element<T> and later children can
    // find it.
    made->setObjectName(qs(e.name));
    m_elements[e.name] = made;
}

void frmOptions::connectElements()
{
    desk::Desk* d = m_desk.get();
    connect(mnu_Version, &QAction::triggered, this, [d] { d->versionChosen(); });
    connect(tbsOptions, &QTabBar::tabBarClicked, this, [this, d](int index) {
        // index is -1 for a click beside the tabs; a click while m_showing is set comes from a
        // display of the state and is not reported.
        if (index >= 0 && !m_showing)
            d->tabClicked(index);
    });
    connect(cmdCancel, &QPushButton::clicked, this, [d] { d->cmdCancelClicked(); });
    connect(fonctionauto, &QPushButton::clicked, this, [d] { d->fonctionautoClicked(); });
    connect(cllif, &QPushButton::clicked, this, [d] { d->cllifClicked(); });
    connect(evtcsv, &QPushButton::clicked, this, [d] { d->evtcsvClicked(); });
    connect(StarFormat, &QCheckBox::clicked, this, [d] { d->starFormatClicked(); });
    connect(Timer1, &QTimer::timeout, this, [d] { d->timerTicked(); });
    // The results folder's news, as the file system hands it to the event loop.
    if (const int news = m_fileSystem.folderNewsHandle(); news >= 0) {
        auto* notifier = new QSocketNotifier(news, QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, [d] { d->folderNewsArrived(); });
    }

    // Each helper connects a list's signals together with the element that list stands for, so the
    // desk's handler knows which of the alike lists spoke.
    const auto driveList = [d, this](DriveList* list, Element element) {
        connect(list, &DriveList::driveChosen, this,
            [d, element](const QString& drive) { d->driveChosen(element, drive.toStdString()); });
    };
    const auto folderList = [d, this](FolderList* list, Element element) {
        connect(
            list, &FolderList::entryClicked, this, [d, element](int row) { d->folderClicked(element, row); });
        connect(
            list, &FolderList::entryOpened, this, [d, element](int row) { d->folderOpened(element, row); });
    };
    const auto fileList = [d, this](FileList* list, Element element) {
        connect(list, &FileList::entryClicked, this, [d, element](int row) { d->fileClicked(element, row); });
        connect(list, &FileList::entryDoubleClicked, this,
            [d, element](int row) { d->fileDoubleClicked(element, row); });
    };
    for (const ElementDescription& e : desk::mainWindow().elements) {
        // *e.element takes every drive, folder and file list in the description to name its desk
        // element.
        if (e.kind == ElementKind::DriveList)
            driveList(element<DriveList>(e.name), *e.element);
        else if (e.kind == ElementKind::FolderList)
            folderList(element<FolderList>(e.name), *e.element);
        else if (e.kind == ElementKind::FileList)
            fileList(element<FileList>(e.name), *e.element);
    }
    // Form2's lists are not in the main window's description, so they are wired here by hand.
    driveList(m_form2->TmpDrive, Element::TmpDrive);
    folderList(m_form2->TmpDir, Element::TmpDir);

    // A double-click on the journal opens the day's file.
    connect(journal, &QListWidget::itemDoubleClicked, this, [d] { d->journalDoubleClicked(); });

    // Ctrl+Tab anywhere in the window goes through the desk, so the desk's state stays the only
    // source of the current tab.
    auto* nextTab = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    nextTab->setContext(Qt::WindowShortcut);
    connect(nextTab, &QShortcut::activated, this, [d] { d->nextTab(); });
}

void frmOptions::arrangeTabOrder()
{
    // A page out of the window is disabled, and the camera-format box hidden: Tab skips them.
    const auto order = desk::mainWindow().tabOrder();
    // Each element is chained to the next. order.front() below needs the order to hold at least
    // one element.
    for (std::size_t i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(element<QWidget>(order[i]->name), element<QWidget>(order[i + 1]->name));
    element<QWidget>(order.front()->name)->setFocus();
}

void frmOptions::centreOnScreen()
{
    const QScreen* screen = this->screen();
    if (!screen)
        return;
    // adjustSize runs first so that frameGeometry holds the fixed size. A frame 800 wide on a
    // 1920-wide screen starting at x 0 lands at x (1920 - 800) / 2 = 560.
    adjustSize();
    const QRect available = screen->availableGeometry();
    const QSize size = frameGeometry().size();
    move(available.x() + (available.width() - size.width()) / 2,
        available.y() + (available.height() - size.height()) / 2);
}

void frmOptions::showAll()
{
    // The loop walks the enumeration in its order, taking tbsOptions and TempName as the first and
    // last of the elements the window shows.
    for (int e = int(Element::tbsOptions); e <= int(Element::TempName); ++e)
        changed(Element(e));
}

void frmOptions::showPages()
{
    const desk::DeskState& s = m_desk->state();
    if (tbsOptions->currentIndex() != s.tbsOptions)
        tbsOptions->setCurrentIndex(s.tbsOptions);
    // Tab i + 1 shows page i: the selected tab's page comes into the window, enabled; the
    // others go out of it, disabled.
    for (std::size_t i = 0; i < picOptions.size(); ++i) {
        // Pages keep their height and only move sideways. The desk gives each page's left in
        // twips: one inside the window for the chosen page, one outside it for the others.
        picOptions[i]->move(pixels(s.picOptions[i].left), picOptions[i]->y());
        picOptions[i]->setEnabled(s.picOptions[i].enabled);
    }
    StarFormat->setVisible(s.cameraFormatShown);
    StyleCamera->setVisible(s.cameraFormatShown);
}

std::string frmOptions::openFile(const std::string& path)
{
    // An environment's openFile takes over when set; otherwise the desktop's default handler opens
    // the file. An empty string means success, and anything else is the reason the file could not
    // be opened.
    if (m_environment.openFile)
        return m_environment.openFile(qs(path));
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(qs(path))))
        return {};
    return "aucun programme pour l'ouvrir";
}

void frmOptions::journalLinesAdded(std::size_t added)
{
    const std::deque<desk::JournalLine>& lines = m_desk->state().journal;
    // A line ends the progress row of a batch; the new lines go in at the top, newest first.
    delete m_progressRow;
    m_progressRow = nullptr;
    // The loop runs from the oldest added line to the newest, each inserted at row 0. With 3
    // added, lines[2], lines[1] and then lines[0] go in, so lines[0] ends on top. An added count
    // beyond the deque's size is capped at that size.
    for (std::size_t i = std::min(added, lines.size()); i-- > 0;) {
        auto* row = new QListWidgetItem(qs(lines[i].text));
        row->setToolTip(row->text());
        // Only a mark whose colour differs from the default text colour gets a foreground; the
        // other rows keep the palette's.
        if (const desk::Colour text = desk::journalRowText(lines[i].mark); text != desk::kOnBlack.text)
            row->setForeground(colourOf(text));
        journal->insertItem(0, row);
    }
    // Rows beyond the deque's length are dropped from the bottom, so the journal holds as many
    // rows as the desk keeps lines.
    while (journal->count() > int(lines.size()))
        delete journal->takeItem(journal->count() - 1);
}

void frmOptions::batchProgress(std::size_t, std::size_t)
{
    // The journal's top row tells how far the batch is, until the next line; painted now,
    // without handling any other event: the batch goes on at once.
    if (!m_progressRow) {
        m_progressRow = new QListWidgetItem();
        journal->insertItem(0, m_progressRow);
    }
    m_progressRow->setText(qs(m_desk->state().statusLine));
    // repaint paints at once; update would wait for the event loop, which the batch does not
    // return to.
    journal->repaint();
}

namespace {

// The rows of a list the desk keeps, as the list shows them: the return files' records are
// Windows-1252 text, the converted reports' names UTF-8.
QString rowOf(const desk::DeskState& s, Element list, std::size_t at)
{
    // at must be below rowCount for the same list; List2, and any other list, reads the converted
    // reports' names.
    switch (list) {
    case Element::List1:
        return qs(text::windows1252ToUtf8(s.records.raceRecords[at]));
    case Element::ListTemps:
        return qs(text::windows1252ToUtf8(s.records.athleteRecords[at]));
    default:
        return qs(s.List2[at]);
    }
}

std::size_t rowCount(const desk::DeskState& s, Element list)
{
    return list == Element::List1    ? s.records.raceRecords.size()
        : list == Element::ListTemps ? s.records.athleteRecords.size()
                                     : s.List2.size();
}

} // namespace

void frmOptions::rowsReplaced(Element list, std::size_t at, std::size_t removed, std::size_t inserted)
{
    QListWidget* box = listOf(list);
    const desk::DeskState& s = m_desk->state();
    // Removal stops at the end of the box, so asking for more rows than it holds removes only what
    // is there. The state's rows from at to at + inserted - 1 then go in at the same place. For
    // example, at 2 with removed 2 and inserted 1 drops the items at rows 2 and 3 and inserts
    // state row 2.
    for (std::size_t i = 0; i < removed && int(at) < box->count(); ++i)
        delete box->takeItem(int(at));
    QStringList rows;
    for (std::size_t i = at; i < at + inserted; ++i)
        rows << rowOf(s, list, i);
    box->insertItems(int(at), rows);
}

QListWidget* frmOptions::listOf(Element list) const
{
    // find is taken to know every list element passed in here.
    return element<QListWidget>(desk::mainWindow().find(list)->name);
}

void frmOptions::listChanged(Element list)
{
    // A desk that says only that a list changed: the records only grow until a reset, so the
    // rows past those shown are new; the converted reports' names are shown again.
    const auto shown = std::size_t(listOf(list)->count());
    const std::size_t rows = rowCount(m_desk->state(), list);
    // With 5 rows shown and 8 in the state, rows 5 to 7 are appended. When more rows are shown
    // than the state holds, and always for List2, the whole list is rebuilt.
    if (list != Element::List2 && shown <= rows)
        rowsReplaced(list, shown, 0, rows - shown);
    else
        rowsReplaced(list, 0, shown, rows);
}

void frmOptions::changed(Element element)
{
    const desk::DeskState& s = m_desk->state();
    // The flag is restored to its earlier value at the end, so a nested changed does not clear it
    // early for its caller.
    const bool wasShowing = std::exchange(m_showing, true);
    switch (element) {
    case Element::tbsOptions:
        showPages();
        break;
    case Element::Unite:
        Unite->show(s.Unite);
        break;
    case Element::Repertoire:
        Repertoire->show(s.Repertoire);
        break;
    case Element::Fichier:
        Fichier->show(s.Fichier);
        break;
    case Element::NomFic:
        NomFic->setPath(qs(s.NomFic));
        break;
    case Element::Drivecsv:
        Drivecsv->show(s.Drivecsv);
        break;
    case Element::Dircsv:
        Dircsv->show(s.Dircsv);
        break;
    case Element::Fcsv:
        Fcsv->setPath(qs(s.Fcsv));
        break;
    case Element::Unite2:
        Unite2->show(s.Unite2);
        break;
    case Element::Repertoire2:
        Repertoire2->show(s.Repertoire2);
        break;
    case Element::Fichier2:
        Fichier2->show(s.Fichier2);
        break;
    case Element::NomFic2:
        NomFic2->setPath(qs(s.NomFic2));
        break;
    case Element::NomFic3:
        NomFic3->setText(qs(s.NomFic3));
        break;
    case Element::Drivelif:
        Drivelif->show(s.Drivelif);
        break;
    case Element::Dirlif:
        Dirlif->show(s.Dirlif);
        break;
    case Element::Filelif:
        Filelif->show(s.Filelif);
        break;
    case Element::Flif:
        Flif->setPath(qs(s.Flif));
        Flif->update();
        break;
    case Element::List1:
    case Element::ListTemps:
    case Element::List2:
        listChanged(element);
        break;
    case Element::fonctionauto:
        fonctionauto->setText(qs(s.fonctionauto));
        break;
    case Element::Heure:
        Heure->setText(qs(s.Heure));
        break;
    case Element::Timer1:
        // setInterval and start both restart a running timer's countdown, so each is called only
        // when needed; otherwise every display of the state would push the next timeout back.
        if (Timer1->interval() != s.Timer1.interval)
            Timer1->setInterval(s.Timer1.interval);
        if (!s.Timer1.enabled)
            Timer1->stop();
        else if (!Timer1->isActive())
            Timer1->start();
        break;
    case Element::StarFormat: {
        // Indeterminate only while the settings set it: a click only ticks and unticks the box.
        const bool indeterminate = s.StarFormat == desk::CheckState::Indeterminate;
        StarFormat->setTristate(indeterminate);
        StarFormat->setCheckState(indeterminate            ? Qt::PartiallyChecked
                : s.StarFormat == desk::CheckState::Ticked ? Qt::Checked
                                                           : Qt::Unchecked);
        break;
    }
    case Element::StyleCamera:
        StyleCamera->setText(qs(s.StyleCamera));
        break;
    case Element::statusLine:
        statusLine->setText(qs(s.statusLine));
        break;
    case Element::journal:
        // The lines come one by one (journalLinesAdded): nothing to show at start-up.
        break;
    case Element::returnCounts:
        returnCounts->setText(qs(s.returnCounts));
        break;
    case Element::TmpDrive:
        m_form2->TmpDrive->show(s.TmpDrive);
        break;
    case Element::TmpDir:
        m_form2->TmpDir->show(s.TmpDir);
        break;
    case Element::TempName:
        m_form2->TempName->setText(qs(s.TempName));
        break;
    }
    m_showing = wasShowing;
}

void frmOptions::showVersionBox(const std::string& title, const std::string& text)
{
    // The box is run only through the environment's runMessageBox; without one it is built and
    // dropped unshown.
    QMessageBox box(QMessageBox::NoIcon, qs(title), qs(text), QMessageBox::Yes | QMessageBox::No, this);
    box.setObjectName(QStringLiteral("versionBox"));
    // The window speaks French, its buttons too.
    box.button(QMessageBox::Yes)->setText(QStringLiteral("&Oui"));
    box.button(QMessageBox::No)->setText(QStringLiteral("&Non"));
    if (m_environment.runMessageBox)
        m_environment.runMessageBox(box);
}

void frmOptions::openStartListWindow()
{
    // Only one start-list window exists at a time, and a second request brings the open one
    // forward. The QPointer turns null once the window deletes itself, so the next request makes a
    // new window.
    if (m_startListWindow) {
        m_startListWindow->raise();
        m_startListWindow->activateWindow();
        return;
    }
    // The desk's start list runs when the window calls this function, not here.
    m_startListWindow = new MSVexar([this] { return m_desk->runStartList(); }, this);
    m_startListWindow->show();
}

void frmOptions::closeStartListWindow()
{
    if (m_startListWindow)
        m_startListWindow->close();
}

MSVexar* frmOptions::startListWindow() const
{
    return m_startListWindow.data();
}

void frmOptions::endProgram(int exitStatus)
{
    // m_ended is set before the environment's endProgram, so a close that follows is accepted
    // instead of being passed back to the desk.
    m_ended = true;
    if (m_environment.endProgram)
        m_environment.endProgram(exitStatus);
}

void frmOptions::closeEvent(QCloseEvent* event)
{
    // Until the program has ended, a close only tells the desk, which may end the program through
    // endProgram inside windowClosing. The event is then accepted; otherwise it is ignored and the
    // window stays.
    if (!m_ended)
        m_desk->windowClosing();
    if (m_ended)
        event->accept();
    else
        event->ignore();
}

void frmOptions::keyPressEvent(QKeyEvent* event)
{
    // Only an Esc that no element took for itself (an open list, menu or popup closes first)
    // is the exit button's.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // click emits clicked, so Esc reaches the desk by the same path as the exit button.
        cmdCancel->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

QString frmOptions::statusText() const
{
    return qs(m_desk->state().statusLine);
}

} // namespace vexar::qt

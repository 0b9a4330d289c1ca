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
#include <QTabBar>
#include <QTimer>

#include <type_traits>
#include <utility>

namespace vexar::qt {

using desk::Element;

const QString frmOptions::kMakerLine = QStringLiteral("    Vexar Sorvane");

namespace {

// Client area under the menu bar, in twips.
constexpr int kClientWidth = 7710;
constexpr int kClientHeight = 9615;

QString qs(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

template <typename Widget> Widget* place(Widget* widget, const char* name, const QRect& geometry)
{
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(geometry);
    widget->setFont(windowFont());
    if constexpr (std::is_base_of_v<QListWidget, Widget>)
        sinkBorder(widget);
    if constexpr (std::is_base_of_v<QComboBox, Widget>)
        blackPopup(widget);
    return widget;
}

// A label that fits its text: it keeps its left edge and shows one line as far as the right
// edge of its container, which looks the same on a black background.
template <typename Label = QLabel>
Label* fittingLabel(
    QWidget* container, const char* name, int left, int top, int containerWidth, double pointSize = 8.25)
{
    auto* label = new Label(container);
    label->setObjectName(QLatin1String(name));
    label->setFont(windowFont(pointSize));
    const int height = QFontMetrics(label->font()).height() + 2;
    label->setGeometry(pixels(left), pixels(top), pixels(containerWidth - left), height);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QListWidget* hiddenList(QWidget* container, const char* name, const QRect& geometry)
{
    auto* list = place(new QListWidget(container), name, geometry);
    list->hide();
    return list;
}

// Frame captions are larger than the frame's contents.
QGroupBox* frame(QWidget* container, const char* name, const QString& caption, const QRect& geometry)
{
    auto* box = place(new QGroupBox(caption, container), name, geometry);
    box->setFont(windowFont(9.75));
    return box;
}

} // namespace

void PathLabel::setPath(const QString& path)
{
    setText(path);
    setToolTip(path);
}

void PathLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font());
    const QRect area = contentsRect();
    painter.drawText(area, int(alignment()), fontMetrics().elidedText(text(), Qt::ElideMiddle, area.width()));
}

frmOptions::frmOptions(desk::DeskFileSystem& fileSystem, WindowEnvironment environment, QWidget* parent)
    : QMainWindow(parent)
    , m_fileSystem(fileSystem)
    , m_environment(std::move(environment))
{
    buildWindow();
    m_form2 = new Form2(this);
    m_desk = std::make_unique<desk::Desk>(m_fileSystem, *this);
    for (const desk::Tab& tab : m_desk->state().tabs)
        tbsOptions->setTabToolTip(tbsOptions->addTab(qs(tab.caption)), qs(tab.toolTip));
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
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(QStringLiteral("Programme de Conversion Vexar -> Sorvane 2024"));
    applyBlackLook(this);

    mnu_Fichier = menuBar()->addMenu(QStringLiteral("&Fichier"));
    mnu_Fichier->setObjectName(QStringLiteral("mnu_Fichier"));
    mnu_Version = mnu_Fichier->addAction(QStringLiteral("&Version"));
    mnu_Version->setObjectName(QStringLiteral("mnu_Version"));

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("clientArea"));
    client->setFixedSize(pixels(kClientWidth), pixels(kClientHeight));
    setCentralWidget(client);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // A label placed on the window lies beneath the pages: it is made before them.
    NomFic3 = place(new QLabel(client), "NomFic3", twips(240, 6840, 1575, 375));

    tbsOptions = place(new QTabBar(client), "tbsOptions", twips(360, 120, 6615, 375));
    tbsOptions->setExpanding(false);
    tbsOptions->setDrawBase(false);

    buildStartListPage();
    buildResultsPage();
    buildWindowElements();
    arrangeTabOrder();
}

void frmOptions::buildResultsPage()
{
    QWidget* client = centralWidget();
    QWidget* page = picOptions[1] = place(new QWidget(client), "picOptions(1)", twips(0, 480, 7455, 6945));
    page->setAutoFillBackground(true);

    fraSample2 = frame(
        page, "fraSample2", QStringLiteral("R\u00e9pertoire Fichier *.cl"), twips(480, 0, 6000, 3465));
    Unite2 = place(new DriveList(fraSample2), "Unite2", twips(120, 360, 2175, 315));
    Repertoire2 = place(new FolderList(fraSample2), "Repertoire2", twips(120, 840, 2200, 1890));
    Repertoire2->setToolTip(QStringLiteral("Cliquer une fois pour raffraichir"));
    Fichier2 = place(new FileList(fraSample2), "Fichier2", twips(2520, 360, 3135, 2430));
    Fichier2->setToolTip(QStringLiteral("Liste des fichiers R\u00e9sultats Vexar *.cl"));
    NomFic2 = fittingLabel<PathLabel>(fraSample2, "NomFic2", 2955, 3000, 6000);

    Frame2 = frame(
        page, "Frame2", QStringLiteral("R\u00e9pertoire Fichier *.txt"), twips(480, 3480, 6000, 2895));
    Drivelif = place(new DriveList(Frame2), "Drivelif", twips(120, 360, 2055, 315));
    Dirlif = place(new FolderList(Frame2), "Dirlif", twips(120, 840, 2055, 1440));
    Filelif = place(new FileList(Frame2), "Filelif", twips(2520, 360, 3135, 2040));
    Filelif->setToolTip(QStringLiteral("Fichier *.txt Retour Sorvane DoubleClik  Supprimer"));
    Flif = fittingLabel<PathLabel>(Frame2, "Flif", 2985, 2520, 6000);
    returnCounts = place(new QLabel(Frame2), "returnCounts", twips(120, 2520, 2800, 240));
    returnCounts->setToolTip(
        QStringLiteral("Courses et athl\u00e8tes que les fichiers de retour contiennent"));
    Listlif = hiddenList(Frame2, "Listlif", twips(1680, 2400, 2655, 450));

    cllif = place(
        new QPushButton(QStringLiteral("&Conv. cl -> txt"), page), "cllif", twips(2520, 6480, 1935, 375));

    List1 = hiddenList(page, "List1", twips(6840, 1320, 495, 645));
    List3 = hiddenList(page, "List3", twips(6840, 2160, 375, 840));
    List2 = hiddenList(page, "List2", twips(6720, 4560, 975, 1230));
    ListTemps = hiddenList(page, "ListTemps", twips(6480, 6000, 975, 645));

    Timer1 = new QTimer(page);
    Timer1->setObjectName(QStringLiteral("Timer1"));
}

void frmOptions::buildStartListPage()
{
    QWidget* client = centralWidget();
    QWidget* page = picOptions[0] = place(new QWidget(client), "picOptions(0)", twips(240, 480, 7465, 6945));
    page->setAutoFillBackground(true);

    fraSample1 = frame(
        page, "fraSample1", QStringLiteral("R\u00e9pertoire Fichier *.evt"), twips(480, 0, 6000, 3465));
    Unite = place(new DriveList(fraSample1), "Unite", twips(120, 360, 2175, 315));
    Repertoire = place(new FolderList(fraSample1), "Repertoire", twips(120, 840, 2175, 1890));
    Repertoire->setToolTip(QStringLiteral("Cliquer une fois pour raffraichir"));
    Fichier = place(new FileList(fraSample1), "Fichier", twips(2520, 360, 3135, 2430));
    Fichier->setToolTip(QStringLiteral("Liste des fichiers Startlist Pendra *.evt"));
    NomFic = fittingLabel<PathLabel>(fraSample1, "NomFic", 120, 3000, 6000);

    Frame1 = frame(
        page, "Frame1", QStringLiteral("R\u00e9pertoire Fichier Starlist.csv"), twips(480, 3480, 6000, 2895));
    Drivecsv = place(new DriveList(Frame1), "Drivecsv", twips(120, 360, 2175, 315));
    Dircsv = place(new FolderList(Frame1), "Dircsv", twips(120, 840, 5000, 1440));
    Fcsv = fittingLabel<PathLabel>(Frame1, "Fcsv", 2985, 2520, 6000);

    evtcsv = place(
        new QPushButton(QStringLiteral("&Conv. evt -> csv"), page), "evtcsv", twips(2520, 6480, 1935, 375));
}

void frmOptions::buildWindowElements()
{
    QWidget* client = centralWidget();

    StyleCamera = fittingLabel(client, "StyleCamera", 1440, 7440, kClientWidth, 9.75);
    StyleCamera->hide();

    Heure = place(new QLabel(client), "Heure", twips(5400, 7440, 1665, 240));
    Heure->setFont(windowFont(9.75));
    Heure->setAlignment(Qt::AlignCenter);

    fonctionauto = place(
        new QPushButton(QStringLiteral("&Marche"), client), "fonctionauto", twips(5640, 7800, 1335, 375));
    fonctionauto->setToolTip(QStringLiteral("Enclenche la Fonction Auto pour les *.cl et *.lif"));

    cmdCancel
        = place(new QPushButton(QStringLiteral("&Sortir"), client), "cmdCancel", twips(120, 8040, 1335, 495));
    cmdCancel->setToolTip(QStringLiteral("Fermeture du Programme"));

    StarFormat = place(new QCheckBox(QStringLiteral("StartList pour Cam\u00e9ra Star"), client), "StarFormat",
        twips(1680, 8040, 3135, 615));
    StarFormat->setFont(windowFont(9.75));
    StarFormat->hide();

    Label1 = place(new QLabel(kMakerLine, client), "Label1", twips(5520, 8280, 1695, 495));
    Label1->setFont(footerFont());
    Label1->setWordWrap(true);

    journal = place(new QListWidget(client), "journal", twips(120, 8880, 7470, 645));
    journal->setSelectionMode(QAbstractItemView::NoSelection);
    journal->setFocusPolicy(Qt::NoFocus);
    journal->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    journal->setTextElideMode(Qt::ElideRight);
    journal->setToolTip(QStringLiteral("Journal de la r\u00e9union : le plus r\u00e9cent en haut"));
}

void frmOptions::connectElements()
{
    desk::Desk* d = m_desk.get();
    connect(mnu_Version, &QAction::triggered, this, [d] { d->versionChosen(); });
    connect(tbsOptions, &QTabBar::tabBarClicked, this, [this, d](int index) {
        if (index >= 0 && !m_showing)
            d->tabClicked(index);
    });
    connect(cmdCancel, &QPushButton::clicked, this, [d] { d->cmdCancelClicked(); });
    connect(fonctionauto, &QPushButton::clicked, this, [d] { d->fonctionautoClicked(); });
    connect(cllif, &QPushButton::clicked, this, [d] { d->cllifClicked(); });
    connect(evtcsv, &QPushButton::clicked, this, [d] { d->evtcsvClicked(); });
    connect(StarFormat, &QCheckBox::clicked, this, [d] { d->starFormatClicked(); });
    connect(Timer1, &QTimer::timeout, this, [d] { d->timerTicked(); });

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
    driveList(Unite, Element::Unite);
    driveList(Unite2, Element::Unite2);
    driveList(Drivelif, Element::Drivelif);
    driveList(Drivecsv, Element::Drivecsv);
    driveList(m_form2->TmpDrive, Element::TmpDrive);
    folderList(Repertoire, Element::Repertoire);
    folderList(Repertoire2, Element::Repertoire2);
    folderList(Dirlif, Element::Dirlif);
    folderList(Dircsv, Element::Dircsv);
    folderList(m_form2->TmpDir, Element::TmpDir);
    fileList(Fichier, Element::Fichier);
    fileList(Fichier2, Element::Fichier2);
    fileList(Filelif, Element::Filelif);

    auto* nextTab = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    nextTab->setContext(Qt::WindowShortcut);
    connect(nextTab, &QShortcut::activated, this, [d] { d->nextTab(); });
}

void frmOptions::arrangeTabOrder()
{
    // The results page, then the start-list page: a page out of the window is disabled and
    // skipped.
    QWidget* order[] = { cmdCancel, Unite2, Fichier2, Repertoire2, Drivelif, Dirlif, Filelif, cllif,
        fonctionauto, tbsOptions, Unite, Fichier, Repertoire, Drivecsv, Dircsv, evtcsv, StarFormat };
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
    tbsOptions->setFocusPolicy(Qt::StrongFocus);
    cmdCancel->setFocus();
}

void frmOptions::centreOnScreen()
{
    const QScreen* screen = this->screen();
    if (!screen)
        return;
    adjustSize();
    const QRect available = screen->availableGeometry();
    const QSize size = frameGeometry().size();
    move(available.x() + (available.width() - size.width()) / 2,
        available.y() + (available.height() - size.height()) / 2);
}

void frmOptions::showAll()
{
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
        picOptions[i]->move(pixels(s.picOptions[i].left), picOptions[i]->y());
        picOptions[i]->setEnabled(s.picOptions[i].enabled);
    }
    StarFormat->setVisible(s.cameraFormatShown);
    StyleCamera->setVisible(s.cameraFormatShown);
}

void frmOptions::showConvertedNames()
{
    // The desk adds one name at a time at its sorted place (at the end during a start over a
    // full folder), removes one, or empties the list: a batch of thousands of reports must not
    // fill the box again for each.
    const std::vector<std::string>& names = m_desk->state().List2;
    const int shown = List2->count();
    if (shown + 1 == int(names.size())) {
        int at = shown;
        if (shown > 0 && List2->item(shown - 1)->text() != qs(names[std::size_t(shown - 1)])) {
            at = 0;
            while (List2->item(at)->text() == qs(names[std::size_t(at)]))
                ++at;
        }
        List2->insertItem(at, qs(names[std::size_t(at)]));
        return;
    }
    List2->clear();
    QStringList all;
    for (const std::string& name : names)
        all << qs(name);
    List2->addItems(all);
}

void frmOptions::showJournal()
{
    const desk::DeskState& s = m_desk->state();
    delete m_progressRow;
    m_progressRow = nullptr;
    // Only the lines added since the list was last shown go in, at the top.
    const std::size_t added = std::min(s.journalTotal - m_journalShown, s.journal.size());
    for (std::size_t i = added; i-- > 0;) {
        auto* row = new QListWidgetItem(qs(s.journal[i]));
        row->setToolTip(row->text());
        journal->insertItem(0, row);
    }
    while (journal->count() > int(s.journal.size()))
        delete journal->takeItem(journal->count() - 1);
    m_journalShown = s.journalTotal;
}

void frmOptions::showProgress()
{
    // The status line shows what the journal's top row does, except during a long batch.
    const desk::DeskState& s = m_desk->state();
    if (!s.statusIsProgress)
        return;
    if (!m_progressRow) {
        m_progressRow = new QListWidgetItem();
        journal->insertItem(0, m_progressRow);
    }
    m_progressRow->setText(qs(s.statusLine));
}

void frmOptions::mirrorRecords(QListWidget* box, const std::vector<std::string>& records)
{
    // Records are only ever appended, until a reset empties them: a box holding more than
    // the records is filled again from the start.
    if (box->count() > qsizetype(records.size()))
        box->clear();
    QStringList added;
    for (std::size_t i = std::size_t(box->count()); i < records.size(); ++i)
        added.push_back(qs(text::windows1252ToUtf8(records[i])));
    if (!added.isEmpty())
        box->addItems(added);
}

void frmOptions::changed(Element element)
{
    const desk::DeskState& s = m_desk->state();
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
        mirrorRecords(List1, s.records.raceRecords);
        break;
    case Element::ListTemps:
        mirrorRecords(ListTemps, s.records.athleteRecords);
        break;
    case Element::List2:
        showConvertedNames();
        break;
    case Element::fonctionauto:
        fonctionauto->setText(qs(s.fonctionauto));
        break;
    case Element::Heure:
        Heure->setText(qs(s.Heure));
        break;
    case Element::Timer1:
        if (Timer1->interval() != s.Timer1.interval)
            Timer1->setInterval(s.Timer1.interval);
        if (!s.Timer1.enabled)
            Timer1->stop();
        else if (!Timer1->isActive())
            Timer1->start();
        break;
    case Element::StarFormat: {
        static constexpr Qt::CheckState kStates[] = { Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked };
        // Indeterminate only while the settings set it: a click only ticks and unticks the box.
        StarFormat->setTristate(s.StarFormat == 2);
        StarFormat->setCheckState(kStates[s.StarFormat >= 0 && s.StarFormat <= 2 ? s.StarFormat : 0]);
        break;
    }
    case Element::StyleCamera:
        StyleCamera->setText(qs(s.StyleCamera));
        break;
    case Element::statusLine:
        showProgress();
        break;
    case Element::journal:
        showJournal();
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
    if (m_startListWindow) {
        m_startListWindow->raise();
        m_startListWindow->activateWindow();
        return;
    }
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
    m_ended = true;
    if (m_environment.endProgram)
        m_environment.endProgram(exitStatus);
}

void frmOptions::batchProgress(std::size_t, std::size_t)
{
    // Painted now, without handling any other event: the batch goes on at once.
    journal->repaint();
}

void frmOptions::closeEvent(QCloseEvent* event)
{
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

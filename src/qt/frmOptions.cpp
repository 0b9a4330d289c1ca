#include "shell/frmOptions.h"

#include "folders/AutomaticMode.h"
#include "folders/PickerChains.h"
#include "folders/ReturnFilesReset.h"
#include "folders/ReturnRecordBoxes.h"
#include "shell/Form2.h"
#include "shell/SettingsLine.h"
#include "shell/WindowLook.h"
#include "shell/WindowSettings.h"
#include "startlist/MSVexar.h"
#include "text/Encoding.h"
#include "text/PathStyle.h"
#include "ui/DriveList.h"
#include "ui/FileList.h"
#include "ui/FolderList.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTabBar>
#include <QTimer>

#include <iostream>
#include <type_traits>

namespace vexar::shell {

using ui::DriveList;
using ui::FileList;
using ui::FolderList;

const QString frmOptions::kMakerLine = QStringLiteral("    Vexar Sorvane");

namespace {

// Client area under the menu bar, in twips.
constexpr int kClientWidth = 7710;
constexpr int kClientHeight = 9615;

template <typename Widget> Widget* place(Widget* widget, const char* name, const QRect& geometry)
{
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(geometry);
    widget->setFont(windowFont());
    if constexpr (std::is_base_of_v<QListWidget, Widget>)
        sinkBorder(widget);
    return widget;
}

// A label that fits its text: it keeps its left edge and shows one line as far as the right
// edge of its container, which looks the same on a black background.
QLabel* fittingLabel(
    QWidget* container, const char* name, int left, int top, int containerWidth, double pointSize = 8.25)
{
    auto* label = new QLabel(container);
    label->setObjectName(QLatin1String(name));
    label->setFont(windowFont(pointSize));
    const int height = QFontMetrics(label->font()).height() + 2;
    label->setGeometry(pixels(left), pixels(top), pixels(containerWidth - left), height);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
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

frmOptions::frmOptions(ShellEnvironment environment, QWidget* parent)
    : QMainWindow(parent)
    , m_environment(std::move(environment))
{
    buildWindow();
    startUp();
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
    connect(mnu_Version, &QAction::triggered, this, &frmOptions::showVersionBox);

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
    tbsOptions->addTab(QStringLiteral("Fichier VEXAR -> SORVANE 2024"));
    tbsOptions->setTabToolTip(0, QStringLiteral("D\u00e9finir les options du Fichier *.cl et *.txt"));
    connect(tbsOptions, &QTabBar::tabBarClicked, this, [this](int index) {
        if (index < 0)
            return;
        tbsOptions->setCurrentIndex(index);
        arrangePages();
    });

    buildStartListPage();
    buildResultsPage();
    buildWindowElements();

    m_chains = new folders::PickerChains(
        folders::PickerElements { Unite, Repertoire, Fichier, NomFic, Unite2, Repertoire2, Fichier2, NomFic2,
            NomFic3, Drivelif, Dirlif, Filelif, Flif, List2, Drivecsv, Dircsv, Fcsv },
        text::PathStyle::native(), this);

    // A folder that cannot be listed leaves its list empty; the operator reads why below.
    for (FileList* files : { Fichier, Fichier2, Filelif })
        connect(files, &FileList::readFailure, this, &frmOptions::showFailure);

    m_returnRecords = std::make_unique<folders::ReturnRecordBoxes>(List1, ListTemps);
    // Its failures are in the status line; none stops the mode.
    m_automaticMode = new folders::AutomaticMode(
        folders::AutomaticModeElements {
            fonctionauto, Timer1, Heure, Fichier2, Fichier, Filelif, NomFic2, NomFic3, List2 },
        text::PathStyle::native(), [this] { ConverClLif(); }, this);
    connect(fonctionauto, &QPushButton::clicked, m_automaticMode, &folders::AutomaticMode::toggle);
    connect(Timer1, &QTimer::timeout, m_automaticMode, &folders::AutomaticMode::tick);
    connect(m_chains, &folders::PickerChains::startListFileClicked, m_automaticMode,
        &folders::AutomaticMode::stopForStartListChoice);
    connect(
        m_automaticMode, &folders::AutomaticMode::resultsFolderReadable, this, [this](const QString& folder) {
            showStatus(folder + QStringLiteral(" : dossier de nouveau lisible"));
        });
    connect(cllif, &QPushButton::clicked, this, &frmOptions::convertChosenReport);
    connect(m_chains, &folders::PickerChains::returnFileDoubleClicked, this, &frmOptions::resetReturnFiles);

    auto* nextTab = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    nextTab->setContext(Qt::WindowShortcut);
    connect(nextTab, &QShortcut::activated, this, &frmOptions::selectNextTab);
    // Esc anywhere in the window is the exit button.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, cmdCancel, &QPushButton::click);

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
    Fichier2->setPattern(QStringLiteral("*.cl"));
    Fichier2->setToolTip(QStringLiteral("Liste des fichiers R\u00e9sultats Vexar *.cl"));
    NomFic2 = fittingLabel(fraSample2, "NomFic2", 2955, 3000, 6000);

    Frame2 = frame(
        page, "Frame2", QStringLiteral("R\u00e9pertoire Fichier *.txt"), twips(480, 3480, 6000, 2895));
    Drivelif = place(new DriveList(Frame2), "Drivelif", twips(120, 360, 2055, 315));
    Dirlif = place(new FolderList(Frame2), "Dirlif", twips(120, 840, 2055, 1440));
    Filelif = place(new FileList(Frame2), "Filelif", twips(2520, 360, 3135, 2040));
    Filelif->setPattern(QStringLiteral("LSTRRSLT.txt"));
    Filelif->setToolTip(QStringLiteral("Fichier *.txt Retour Sorvane DoubleClik  Supprimer"));
    Flif = fittingLabel(Frame2, "Flif", 2985, 2520, 6000);
    Listlif = hiddenList(Frame2, "Listlif", twips(1680, 2400, 2655, 450));

    cllif = place(
        new QPushButton(QStringLiteral("&Conv. cl -> txt"), page), "cllif", twips(2520, 6480, 1935, 375));

    List1 = hiddenList(page, "List1", twips(6840, 1320, 495, 645));
    List3 = hiddenList(page, "List3", twips(6840, 2160, 375, 840));
    List2 = hiddenList(page, "List2", twips(6720, 4560, 975, 1230));
    ListTemps = hiddenList(page, "ListTemps", twips(6480, 6000, 975, 645));

    Timer1 = new QTimer(page);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(4000);
}

void frmOptions::buildStartListPage()
{
    QWidget* client = centralWidget();
    QWidget* page = picOptions[0] = place(new QWidget(client), "picOptions(0)", twips(240, 480, 7465, 6945));
    page->setAutoFillBackground(true);
    // No operation shows this page; its pickers still carry the settings and the start-list run.
    page->hide();

    fraSample1 = frame(
        page, "fraSample1", QStringLiteral("R\u00e9pertoire Fichier *.evt"), twips(480, 0, 6000, 3465));
    Unite = place(new DriveList(fraSample1), "Unite", twips(120, 360, 2175, 315));
    Repertoire = place(new FolderList(fraSample1), "Repertoire", twips(120, 840, 2175, 1890));
    Repertoire->setToolTip(QStringLiteral("Cliquer une fois pour raffraichir"));
    Fichier = place(new FileList(fraSample1), "Fichier", twips(2520, 360, 3135, 2430));
    Fichier->setPattern(QStringLiteral("*.evt"));
    Fichier->setToolTip(QStringLiteral("Liste des fichiers Startlist Pendra *.evt"));
    NomFic = fittingLabel(fraSample1, "NomFic", 120, 3000, 6000);

    Frame1 = frame(
        page, "Frame1", QStringLiteral("R\u00e9pertoire Fichier Starlist.csv"), twips(480, 3480, 6000, 2895));
    Drivecsv = place(new DriveList(Frame1), "Drivecsv", twips(120, 360, 2175, 315));
    Dircsv = place(new FolderList(Frame1), "Dircsv", twips(120, 840, 5000, 1440));
    Fcsv = fittingLabel(Frame1, "Fcsv", 2985, 2520, 6000);

    evtcsv = place(
        new QPushButton(QStringLiteral("&Conv. evt -> csv"), page), "evtcsv", twips(2520, 6480, 1935, 375));
    connect(evtcsv, &QPushButton::clicked, this, &frmOptions::openStartListWindow);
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
    connect(cmdCancel, &QPushButton::clicked, this, &frmOptions::exitProgram);

    StarFormat = place(new QCheckBox(QStringLiteral("StartList pour Cam\u00e9ra Star"), client), "StarFormat",
        twips(1680, 8040, 3135, 615));
    StarFormat->setFont(windowFont(9.75));
    StarFormat->hide();
    // Every change of the box, by a click or by code, sets the caption again.
    connect(StarFormat, &QCheckBox::stateChanged, this, &frmOptions::showCameraFormat);

    Label1 = place(new QLabel(kMakerLine, client), "Label1", twips(5520, 8280, 1695, 495));
    Label1->setFont(footerFont());
    Label1->setWordWrap(true);

    m_statusLine = place(new QLabel(client), "statusLine", twips(120, 8880, 7470, 645));
    m_statusLine->setWordWrap(true);
    m_statusLine->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_statusLine->setTextFormat(Qt::PlainText);
}

void frmOptions::arrangeTabOrder()
{
    QWidget* order[] = { cmdCancel, Unite2, Fichier2, Repertoire2, Drivelif, Dirlif, Filelif, cllif,
        fonctionauto, tbsOptions };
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

void frmOptions::startUp()
{
    centreOnScreen();
    arrangePages();
    Timer1->stop();
    readSettings();
    showCameraFormat();
}

Form2* frmOptions::form2()
{
    if (!m_form2)
        m_form2 = new Form2(this);
    return m_form2;
}

QString frmOptions::temporaryFolder()
{
    return form2()->temporaryFolder();
}

void frmOptions::readSettings()
{
    const SettingsFileRead file = readSettingsFile(m_environment.settingsPlaces, nativeSettingsEncoding());
    if (!file.found)
        return;
    const QString path = QString::fromStdString(text::utf8FromPath(file.path));
    if (!file.error.empty()) {
        m_settingsReading.failure = file.error;
        showFailure(path, QString::fromStdString(file.error));
        return;
    }
    WindowSettings target(*this);
    m_settingsReading = applySettings(file.text, target);
    // The window opens all the same; the operator learns why some folders were not restored.
    if (!m_settingsReading.ok())
        showFailure(path, QString::fromStdString(m_settingsReading.failure));
}

FolderSettings frmOptions::currentSettings()
{
    FolderSettings settings;
    settings.startListFolder = Fichier->folder().toStdString();
    settings.cameraListFolder = Dircsv->folder().toStdString();
    settings.resultsFolder = Repertoire2->folder().toStdString();
    settings.returnFolder = Filelif->folder().toStdString();
    settings.tempListFolder = temporaryFolder().toStdString();
    settings.starFormat = starFormatFlag(StarFormat->checkState() == Qt::Unchecked ? 0 : 1);
    return settings;
}

bool frmOptions::writeSettings()
{
    const SettingsFileWrite write
        = writeSettingsFile(m_environment.settingsPlaces, currentSettings(), nativeSettingsEncoding());
    if (write.ok())
        return true;
    showFailure(QStringLiteral("TempDir.ini"), QString::fromStdString(write.error));
    std::cerr << "vexar-sorvane: " << write.error << '\n';
    return false;
}

void frmOptions::endProgram()
{
    m_ended = true;
    if (m_environment.endProgram)
        m_environment.endProgram();
}

void frmOptions::exitProgram()
{
    if (m_ended)
        return;
    Timer1->stop();
    // A failed write has been reported; the program ends all the same.
    writeSettings();
    endProgram();
}

void frmOptions::closeEvent(QCloseEvent* event)
{
    if (!m_ended) {
        writeSettings();
        endProgram();
    }
    event->accept();
}

void frmOptions::arrangePages()
{
    if (m_startListWindow)
        m_startListWindow->close();
    for (int i = 0; i < tbsOptions->count() && i < int(picOptions.size()); ++i) {
        QWidget* page = picOptions[i];
        const bool selected = tbsOptions->currentIndex() == i;
        page->move(pixels(selected ? 210 : -20000), page->y());
        page->setEnabled(selected);
    }
}

void frmOptions::selectNextTab()
{
    const int last = tbsOptions->count() - 1;
    tbsOptions->setCurrentIndex(tbsOptions->currentIndex() == last ? 0 : tbsOptions->currentIndex() + 1);
    arrangePages();
}

void frmOptions::showVersionBox()
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Version Soft VexarSorvane"),
        QStringLiteral("Version 2025_6 du 06/2025_LMCQ_Sorvane"), QMessageBox::Yes | QMessageBox::No, this);
    box.setObjectName(QStringLiteral("versionBox"));
    if (m_environment.runMessageBox)
        m_environment.runMessageBox(box);
}

void frmOptions::showCameraFormat()
{
    if (StarFormat->checkState() == Qt::Checked) {
        StyleCamera->setText(QStringLiteral(" StartList pour Cam\u00e9ra LMC STAR"));
        StarFormat->setCheckState(Qt::Checked);
    } else {
        StyleCamera->setText(QStringLiteral("StartList pour Cam\u00e9ra Lumiscope"));
        StarFormat->setCheckState(Qt::Unchecked);
    }
    // The settings may make the box indeterminate, which lets a click pass through that
    // state; a click only ticks and unticks it.
    StarFormat->setTristate(false);
}

void frmOptions::openStartListWindow()
{
    if (m_startListWindow) {
        m_startListWindow->raise();
        m_startListWindow->activateWindow();
        return;
    }
    // The run reads its inputs from the window the moment it starts.
    m_startListWindow = new startlist::MSVexar(
        [this] {
            startlist::StartListInput input;
            input.startListFile = NomFic->text().toStdString();
            input.starFormat = StarFormat->checkState() == Qt::Checked;
            input.tempFolder = temporaryFolder().toStdString();
            input.cameraFolder = Dircsv->folder().toStdString();
            return input;
        },
        this);
    connect(
        m_startListWindow, &startlist::MSVexar::runEnded, this, [this](const QString& message, bool failed) {
            if (failed)
                showFailure(QString(), message);
            else
                showStatus(message);
        });
    m_startListWindow->show();
}

startlist::MSVexar* frmOptions::startListWindow() const
{
    return m_startListWindow.data();
}

const results::ReturnRecordLists& frmOptions::returnRecords() const
{
    return m_returnRecords->lists();
}

namespace {

// Why the label names no report to convert, in French; "" when it names a file, or nothing
// (the run itself says that none was chosen).
QString missingReport(const QString& nomFic2)
{
    if (nomFic2.isEmpty())
        return {};
    const QFileInfo report(nomFic2);
    if (report.isDir() || nomFic2.endsWith(QDir::separator()))
        return QStringLiteral("aucun fichier de résultats choisi dans ce dossier");
    if (!report.exists())
        return QStringLiteral("fichier de résultats introuvable (déplacé ou supprimé)");
    return {};
}

QString counted(std::size_t count, const char* singular, const char* plural)
{
    return QString::number(count) + QLatin1Char(' ') + QString::fromUtf8(count <= 1 ? singular : plural);
}

} // namespace

results::ResultsConversionResult frmOptions::ConverClLif()
{
    Flif->update();
    Filelif->refresh();
    results::ReturnRecordLists& lists = m_returnRecords->lists();
    results::ensureRecordHeaders(lists);

    const QString report = NomFic2->text();
    results::ResultsConversionResult result;
    if (const QString missing = missingReport(report); !missing.isEmpty()) {
        result.failure = missing.toStdString();
    } else {
        results::ResultsConversionInput input;
        input.resultsFile = report.toStdString();
        input.fileName = NomFic3->text().toStdString();
        input.returnFolder = Flif->text().toStdString();
        input.starFormat = StarFormat->checkState() == Qt::Checked;
        input.tempFolder = temporaryFolder().toStdString();
        result = results::convertResultsReport(input, lists);
    }
    m_returnRecords->showRecords();

    // The return files were rewritten (or tried to be): the operator sees the file as it is now.
    if (result.titleBlockEnded) {
        Filelif->refresh();
        Flif->update();
        Filelif->refresh();
    }
    if (!result.ok()) {
        const QString name = QFileInfo(report).fileName();
        showFailure(name.isEmpty() ? report : name, QString::fromStdString(result.failure));
    }
    return result;
}

void frmOptions::convertChosenReport()
{
    m_automaticMode->stopForManualConversion();
    Filelif->refresh();
    const results::ResultsConversionResult result = ConverClLif();
    if (result.ok()) {
        showStatus(QStringLiteral("%1 converti : %2, %3")
                       .arg(NomFic3->text(), counted(result.raceRecordsAdded, "course", "courses"),
                           counted(result.athleteRecordsAdded, "athlète", "athlètes")));
    }
}

void frmOptions::resetReturnFiles()
{
    folders::resetReturnFiles(text::PathStyle::native(), Flif->text(), *m_returnRecords);
    Flif->update();
    Filelif->refresh();
}

void frmOptions::showFailure(const QString& file, const QString& reason)
{
    showStatus(file.isEmpty() ? reason : file + QStringLiteral(" : ") + reason);
}

void frmOptions::showStatus(const QString& text)
{
    m_statusLine->setText(text);
    m_statusLine->setToolTip(text);
}

QString frmOptions::statusText() const
{
    return m_statusLine->text();
}

} // namespace vexar::shell

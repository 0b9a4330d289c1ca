#include "qt/MSVexar.h"

#include "qt/WindowLook.h"
#include "text/Encoding.h"

#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QStringList>
#include <QTimer>

namespace vexar::qt {

namespace {

void fill(QListWidget* list, const std::vector<std::string>& lines)
{
    QStringList items;
    items.reserve(int(lines.size()));
    for (const std::string& line : lines)
        items << QString::fromStdString(text::windows1252ToUtf8(line));
    list->addItems(items);
}

} // namespace

MSVexar::MSVexar(std::function<startlist::StartListOutcome()> run, QWidget* mainWindow)
    : QWidget(nullptr)
    , m_run(std::move(run))
    , m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("MSVexar"));
    setWindowTitle(QStringLiteral("MSVexar"));
    setAttribute(Qt::WA_DeleteOnClose);
    applyBlackLook(this);
    setFixedSize(pixels(17130), pixels(8580));

    const auto label = [this](const char* name, const QString& caption, const QRect& geometry) {
        auto* l = new QLabel(caption, this);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(geometry);
        return l;
    };
    const auto list = [this](const char* name, const QRect& geometry) {
        auto* l = new QListWidget(this);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(geometry);
        sinkBorder(l);
        return l;
    };
    Label1 = label("Label1", QStringLiteral("Liste Fichier evt Pendra"), twips(2040, 0, 3135, 255));
    List1 = list("List1", twips(120, 480, 5415, 3765));
    Label2 = label("Label2", QStringLiteral("Liste Fichier Startlist.csv"), twips(7200, 0, 2175, 375));
    List3 = list("List3", twips(5880, 480, 5175, 3765));
    Label3 = label("Label3", QStringLiteral("Liste Fichier Tmp"), twips(12240, 0, 1335, 375));
    TempLif = list("TempLif", twips(11280, 480, 3135, 3765));
}

bool MSVexar::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::WindowActivate && !m_ran)
        run();
    return handled;
}

void MSVexar::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    activateWindow();
    // Some window managers keep the focus where it was; the run must not wait for it.
    QTimer::singleShot(0, this, [this] {
        if (!m_ran)
            run();
    });
}

void MSVexar::run()
{
    if (m_ran)
        return;
    m_ran = true;
    if (m_run) {
        const startlist::StartListOutcome outcome = m_run();
        fill(List1, outcome.linesRead);
        fill(List3, outcome.cameraRecords);
        fill(TempLif, outcome.temporaryLines);
    }
    emit runEnded();

    close();
    if (m_mainWindow) {
        m_mainWindow->update();
        m_mainWindow->show();
        m_mainWindow->raise();
        m_mainWindow->activateWindow();
    }
}

} // namespace vexar::qt

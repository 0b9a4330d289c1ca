#include "folders/AutomaticMode.h"

#include "folders/NewResultsFiles.h"
#include "folders/PathLabels.h"
#include "ui/FileList.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace vexar::folders {

namespace {

const QString kRunningCaption = QStringLiteral("&Arr\u00eat");
const QString kStoppedCaption = QStringLiteral("&Marche");
const QString kWaiting = QStringLiteral("En Attente");

} // namespace

AutomaticMode::AutomaticMode(const AutomaticModeElements& elements, text::PathStyle style,
    std::function<void()> convert, QObject* parent)
    : QObject(parent)
    , m_e(elements)
    , m_style(style)
    , m_convert(std::move(convert))
    , m_clock([] { return QTime::currentTime(); })
{
    Q_ASSERT(m_e.fonctionauto && m_e.Timer1 && m_e.Heure && m_e.Fichier2 && m_e.Fichier && m_e.Filelif
        && m_e.NomFic2 && m_e.NomFic3 && m_e.List2);
}

QStringList AutomaticMode::recordedNames() const
{
    QStringList names;
    names.reserve(m_e.List2->count());
    for (int row = 0; row < m_e.List2->count(); ++row)
        names.push_back(m_e.List2->item(row)->text());
    return names;
}

void AutomaticMode::setClock(std::function<QTime()> clock)
{
    m_clock = std::move(clock);
}

QString AutomaticMode::timeOfDay(const QLocale& locale, const QTime& time)
{
    // The long form is the one with seconds; the time zone it may end with is left out.
    QString format;
    bool quoted = false;
    for (const QChar c : locale.timeFormat(QLocale::LongFormat)) {
        if (c == u'\'')
            quoted = !quoted;
        if (!quoted && c == u't')
            continue;
        format += c;
    }
    return locale.toString(time, format.simplified());
}

void AutomaticMode::toggle()
{
    // The state decides, not the timer: after an exit that could not write the settings the
    // timer is off while the mode still runs, and this click stops it.
    if (m_state == State::Running)
        stop();
    else
        start();
}

void AutomaticMode::start()
{
    m_e.Timer1->start();
    m_e.fonctionauto->setText(kRunningCaption);
    showTime();
    readResultsFolder();
    // As a click on the first report does: NomFic2 and NomFic3 name it. An empty list has none.
    m_e.Fichier2->selectEntry(0);
    sweep();
    m_state = State::Running;
    m_e.Filelif->refresh();
}

void AutomaticMode::stop()
{
    m_e.Timer1->stop();
    m_e.fonctionauto->setText(kStoppedCaption);
    m_e.Heure->setText(kWaiting);
    m_state = State::Stopped;
    m_e.Filelif->refresh();
}

void AutomaticMode::tick()
{
    // The first look comes late; every later one a second after the previous.
    m_e.Timer1->setInterval(kPeriodMs);
    showTime();
    readResultsFolder();
    sweep();
    m_e.Filelif->refresh();
}

void AutomaticMode::sweep()
{
    // The listing as last read, taken once: conversions do not change it.
    QStringList recorded = recordedNames();
    const QStringList fresh = newResultsFiles(m_e.Fichier2->names(), recorded);
    const QString folder = m_e.Fichier2->folder();
    for (const QString& name : fresh) {
        // Recorded first: a report that fails to convert is not tried again every second.
        const qsizetype place = sortedPlace(recorded, name);
        recorded.insert(place, name);
        m_e.List2->insertItem(int(place), name);
        m_e.NomFic2->setText(sweepFileName(m_style, folder, name));
        m_e.NomFic3->setText(name);
        if (m_convert)
            m_convert();
    }
}

void AutomaticMode::stopForStartListChoice()
{
    wait(kStoppedCaption, kWaiting);
}

void AutomaticMode::stopForManualConversion()
{
    wait(QLatin1Char(' ') + kStoppedCaption + QLatin1Char(' '),
        QLatin1Char(' ') + kWaiting + QLatin1Char(' '));
}

void AutomaticMode::wait(const QString& caption, const QString& waiting)
{
    m_e.Timer1->stop();
    m_e.fonctionauto->setText(caption);
    m_e.Heure->setText(waiting);
    m_state = State::Stopped;
}

void AutomaticMode::showTime()
{
    m_e.Heure->setText(timeOfDay(QLocale::system(), m_clock()));
}

void AutomaticMode::readResultsFolder()
{
    m_e.Fichier2->refresh();
    m_e.Fichier->refresh();
    // A folder that cannot be read has been reported by the file list; say when it is back.
    if (m_e.Fichier2->readFailed()) {
        m_folderUnreadable = true;
    } else if (m_folderUnreadable) {
        m_folderUnreadable = false;
        emit resultsFolderReadable(m_e.Fichier2->folder());
    }
}

} // namespace vexar::folders

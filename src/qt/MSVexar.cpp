/*
 * Runs one start-list conversion in a window made for it, shows what it read and wrote, and then
 * hands the screen back to the main window. The constructor builds the lists and labels from the
 * desk's start-list description. The conversion starts from whichever comes first: the window's
 * activation, or a zero-delay timer set when the window is shown. m_ran lets only the first of
 * them through. run fills the three lists, signals runEnded, closes the window so that it deletes
 * itself, and raises the main window if it still exists.
 */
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
    const desk::WindowDescription& window = desk::startListWindow();
    const auto qs
        = [](std::string_view utf8) { return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())); };
    setObjectName(qs(window.name));
    setWindowTitle(qs(window.title));
    // The window deletes itself once closed, and run closes it at its end, so every conversion
    // needs a new MSVexar.
    setAttribute(Qt::WA_DeleteOnClose);
    applyBlackLook(this);
    setFixedSize(pixels(window.clientWidth), pixels(window.clientHeight));

    for (const desk::ElementDescription& e : window.elements) {
        QWidget* made = nullptr;
        // Only List elements become lists; every other kind becomes a label with its caption.
        if (e.kind == desk::ElementKind::List) {
            auto* list = new QListWidget(this);
            sinkBorder(list);
            made = list;
        } else {
            made = new QLabel(qs(e.caption), this);
        }
        made->setObjectName(qs(e.name));
        made->setGeometry(twips(e.left, e.top, e.width, e.height));
        made->setFont(fontOf(e.font));
        applyColours(made, e.colours);
    }
    Label1 = findChild<QLabel*>(QStringLiteral("Label1"));
    List1 = findChild<QListWidget*>(QStringLiteral("List1"));
    Label2 = findChild<QLabel*>(QStringLiteral("Label2"));
    List3 = findChild<QListWidget*>(QStringLiteral("List3"));
    Label3 = findChild<QLabel*>(QStringLiteral("Label3"));
    TempLif = findChild<QListWidget*>(QStringLiteral("TempLif"));
}

bool MSVexar::event(QEvent* event)
{
    // The base class handles the event before any run starts, and its answer is returned
    // unchanged.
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
    // The flag is set before the conversion starts, so any second call, from the other trigger or
    // through the slot, returns at once.
    m_ran = true;
    // Without a conversion the lists stay empty, but runEnded is still emitted and the window
    // still closes.
    if (m_run) {
        const startlist::StartListOutcome outcome = m_run();
        fill(List1, outcome.linesRead);
        fill(List3, outcome.cameraRecords);
        fill(TempLif, outcome.temporaryLines);
    }
    emit runEnded();

    // Closing only schedules the deletion through WA_DeleteOnClose, so the rest of this method can
    // still run.
    close();
    // m_mainWindow is a QPointer, so a main window that has already been deleted reads as null and
    // is skipped.
    if (m_mainWindow) {
        m_mainWindow->update();
        m_mainWindow->show();
        m_mainWindow->raise();
        m_mainWindow->activateWindow();
    }
}

} // namespace vexar::qt

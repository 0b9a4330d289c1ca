/*
 * Builds the temporary-folder window from the desk's description of it. Each described element
 * becomes a drive list, folder list, button or label, placed in twips and given its font and
 * colours. The four named elements are then looked up by object name, for the main window to
 * connect and fill. The window is a top-level one with the black look and a fixed size, and its
 * only wiring is the button that hides it.
 */
#include "qt/Form2.h"

#include "desk/WindowDescription.h"
#include "qt/DriveList.h"
#include "qt/FolderList.h"
#include "qt/WindowLook.h"

#include <QLabel>
#include <QPushButton>

namespace vexar::qt {

namespace {

QString qs(std::string_view utf8)
{
    // The view's size is passed on, so the text need not end in a null; its bytes are read as
    // UTF-8.
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

} // namespace

Form2::Form2(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    const desk::WindowDescription& window = desk::temporaryFolderWindow();
    setObjectName(qs(window.name));
    setWindowTitle(qs(window.title));
    applyBlackLook(this);
    // The described client size is in twips, and pixels rounds it to the nearest pixel at 96 dots
    // per inch.
    setFixedSize(pixels(window.clientWidth), pixels(window.clientHeight));

    for (const desk::ElementDescription& e : window.elements) {
        QWidget* made = nullptr;
        switch (e.kind) {
        case desk::ElementKind::DriveList: {
            auto* drives = new DriveList(this);
            blackPopup(drives);
            made = drives;
            break;
        }
        case desk::ElementKind::FolderList: {
            auto* folders = new FolderList(this);
            sinkBorder(folders);
            made = folders;
            break;
        }
        case desk::ElementKind::Button:
            made = new QPushButton(qs(e.caption), this);
            break;
        // Every kind not named above becomes a label that holds its caption.
        default: {
            auto* label = new QLabel(qs(e.caption), this);
            label->setWordWrap(true); // the whole folder, over two lines where it must
            made = label;
            break;
        }
        }
        // The findChild lookups below match this object name; an element that no description names
        // leaves its member null.
        made->setObjectName(qs(e.name));
        made->setGeometry(twips(e.left, e.top, e.width, e.height));
        made->setFont(fontOf(e.font));
        applyColours(made, e.colours);
    }
    TmpDrive = findChild<DriveList*>(QStringLiteral("TmpDrive"));
    TmpDir = findChild<FolderList*>(QStringLiteral("TmpDir"));
    TempName = findChild<QLabel*>(QStringLiteral("TempName"));
    TmpValide = findChild<QPushButton*>(QStringLiteral("TmpValide"));
    // The folder is taken as it stands; the button only puts the window away again.
    connect(TmpValide, &QPushButton::clicked, this, &QWidget::hide);
}

} // namespace vexar::qt

#include "shell/WindowLook.h"

#include <QFrame>
#include <QPalette>
#include <QStringList>
#include <QWidget>

namespace vexar::shell {
namespace {

// Faces with the metrics of the windows' original sans serif come first; the last ones are
// what a bare Debian install has.
const QStringList kSansFaces
    = { QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial"),
          QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans") };

QFont boldFont(const QStringList& families, double pointSize)
{
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setBold(true);
    return font;
}

} // namespace

QFont windowFont(double pointSize)
{
    return boldFont(kSansFaces, pointSize);
}

QFont footerFont(double pointSize)
{
    return boldFont(QStringList { QStringLiteral("System") } + kSansFaces, pointSize);
}

void applyBlackLook(QWidget* window)
{
    QPalette palette = window->palette();
    for (const QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
        palette.setColor(group, QPalette::Window, Qt::black);
        palette.setColor(group, QPalette::Base, Qt::black);
        palette.setColor(group, QPalette::AlternateBase, Qt::black);
        palette.setColor(group, QPalette::Button, QColor(0x30, 0x30, 0x30));
        palette.setColor(group, QPalette::ToolTipBase, Qt::black);
        palette.setColor(group, QPalette::ToolTipText, Qt::white);
        const QColor text = group == QPalette::Disabled ? QColor(0x80, 0x80, 0x80) : QColor(Qt::white);
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::ButtonText, text);
    }
    // The shades of sunken borders: the style derives its own from the window's colour,
    // which on black gives no border at all.
    palette.setColor(QPalette::Light, QColor(0xe0, 0xe0, 0xe0));
    palette.setColor(QPalette::Midlight, QColor(0xc0, 0xc0, 0xc0));
    palette.setColor(QPalette::Mid, QColor(0xa0, 0xa0, 0xa0));
    palette.setColor(QPalette::Dark, QColor(0x80, 0x80, 0x80));
    palette.setColor(QPalette::Shadow, QColor(0x40, 0x40, 0x40));
    window->setPalette(palette);
    window->setAutoFillBackground(true);
    window->setFont(windowFont());
}

void sinkBorder(QFrame* list)
{
    list->setFrameStyle(QFrame::Box | QFrame::Sunken);
    list->setLineWidth(1);
    list->setMidLineWidth(0);
}

} // namespace vexar::shell

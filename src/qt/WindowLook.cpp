#include "qt/WindowLook.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFrame>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStringList>
#include <QStyleOption>
#include <QWidget>

namespace vexar::qt {
namespace {

// Faces with the metrics of the windows' original sans serif come first; the last ones are
// what a bare Debian install has.
const QStringList kSansFaces
    = { QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial"),
          QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans") };

} // namespace

QFont fontOf(const desk::FontDescription& described)
{
    QFont font;
    QStringList families = kSansFaces;
    const QString face = QString::fromUtf8(described.face.data(), qsizetype(described.face.size()));
    if (!families.contains(face))
        families.prepend(face);
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(described.points);
    font.setBold(described.bold);
    return font;
}

QColor colourOf(desk::Colour colour)
{
    return QColor::fromRgb(QRgb(0xFF000000u | colour));
}

void applyColours(QWidget* element, const desk::Colours& colours)
{
    QPalette palette = element->palette();
    const QColor back = colourOf(colours.back);
    for (const QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
        const QColor text
            = group == QPalette::Disabled ? colourOf(desk::kDisabledText) : colourOf(colours.text);
        palette.setColor(group, QPalette::Window, back);
        palette.setColor(group, QPalette::Base, back);
        palette.setColor(group, QPalette::Button, back);
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::ButtonText, text);
    }
    element->setPalette(palette);
}

void applyBlackLook(QWidget* window)
{
    QPalette palette = window->palette();
    for (const QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
        const QColor back = colourOf(desk::kOnBlack.back);
        palette.setColor(group, QPalette::Window, back);
        palette.setColor(group, QPalette::Base, back);
        palette.setColor(group, QPalette::AlternateBase, back);
        palette.setColor(group, QPalette::Button, colourOf(desk::kButtonColours.back));
        palette.setColor(group, QPalette::ToolTipBase, back);
        palette.setColor(group, QPalette::ToolTipText, colourOf(desk::kOnBlack.text));
        const QColor text
            = group == QPalette::Disabled ? colourOf(desk::kDisabledText) : colourOf(desk::kOnBlack.text);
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
    palette.setColor(QPalette::Highlight, colourOf(desk::kSelection));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    window->setPalette(palette);
    window->setAutoFillBackground(true);
    window->setFont(windowFont());
}

namespace {

// Draws frame and tab outlines in grey: the style derives them from the window's colour, a
// shade darker, which on black is no outline at all.
class OutlinedStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget) const override
    {
        if (element == PE_FrameGroupBox) {
            painter->save();
            painter->setPen(kOutline);
            painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
            painter->restore();
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget) const override
    {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element == CE_TabBarTabShape) {
            painter->save();
            // The chosen tab stands out from the others, which the style draws alike on black.
            if (option->state & State_Selected)
                painter->fillRect(option->rect.adjusted(1, 1, -1, 0), colourOf(desk::kButtonColours.back));
            painter->setPen(kOutline);
            const QRect r = option->rect.adjusted(0, 0, -1, 0);
            painter->drawLine(r.bottomLeft(), r.topLeft());
            painter->drawLine(r.topLeft(), r.topRight());
            painter->drawLine(r.topRight(), r.bottomRight());
            painter->restore();
        }
    }

private:
    static inline const QColor kOutline = colourOf(desk::kOutline);
};

} // namespace

QStyle* outlinedStyle(QStyle* base)
{
    return new OutlinedStyle(base);
}

void blackPopup(QComboBox* list)
{
    // The open list is a window of its own, which would take the desktop's light colours.
    QAbstractItemView* popup = list->view();
    popup->setPalette(list->palette());
    popup->window()->setPalette(list->palette());
    popup->setAutoFillBackground(true);
}

void sinkBorder(QFrame* list)
{
    list->setFrameStyle(QFrame::Box | QFrame::Sunken);
    list->setLineWidth(1);
    list->setMidLineWidth(0);
}

} // namespace vexar::qt

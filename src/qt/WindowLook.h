#pragma once

#include "desk/WindowDescription.h"

#include <QColor>
#include <QFont>
#include <QRect>

class QComboBox;
class QFrame;
class QStyle;
class QWidget;

namespace vexar::qt {

/// Twips (1440 to the inch) to pixels at 96 dots per inch; Qt scales the pixels on denser
/// screens.
constexpr int pixels(int twips)
{
    return twips >= 0 ? (twips + 7) / 15 : -((-twips + 7) / 15);
}

/// An element's place in its container, given in twips.
inline QRect twips(int left, int top, int width, int height)
{
    return QRect(pixels(left), pixels(top), pixels(width), pixels(height));
}

/// The described font, in the nearest available face: the windows' own sans serif and the
/// footer's system font are not on every Linux system.
QFont fontOf(const desk::FontDescription& font);
/// The windows' font: bold, in the nearest available face to their own sans serif.
inline QFont windowFont()
{
    return fontOf(desk::kWindowFont);
}

QColor colourOf(desk::Colour colour);
/// The element's text and background colours; a button's background is its face.
void applyColours(QWidget* element, const desk::Colours& colours);

/// White text on black for the window and every element in it; buttons keep a dark face so
/// that they still read as buttons.
void applyBlackLook(QWidget* window);

/// The style the windows are drawn in: the base style, with frame and tab outlines in grey.
QStyle* outlinedStyle(QStyle* base);

/// Black with white text for a drop-down list's open list too.
void blackPopup(QComboBox* list);

/// A sunken border in the window's shades, for the lists.
void sinkBorder(QFrame* list);

} // namespace vexar::qt

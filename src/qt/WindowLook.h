#pragma once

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

/// Bold, in the nearest available face to the windows' own sans serif.
QFont windowFont(double pointSize = 8.25);
/// Bold, in the nearest available face to the system font of the footer.
QFont footerFont(double pointSize = 9.75);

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

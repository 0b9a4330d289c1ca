#pragma once

#include <QFont>
#include <QRect>

class QFrame;
class QWidget;

namespace vexar::shell {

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

/// A sunken border in the window's shades, for the lists.
void sinkBorder(QFrame* list);

} // namespace vexar::shell

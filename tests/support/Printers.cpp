/*
 * Gives GoogleTest readable text for the SFML vectors, rectangles and colours in failure messages;
 * the overloads sit in namespace sf so that argument-dependent lookup finds them.
 */
#include "Printers.hpp"

namespace sf
{
void PrintTo(const Vector2f& v, std::ostream* out) { *out << '(' << v.x << ", " << v.y << ')'; }
void PrintTo(const Vector2i& v, std::ostream* out) { *out << '(' << v.x << ", " << v.y << ')'; }
void PrintTo(const Vector2u& v, std::ostream* out) { *out << '(' << v.x << ", " << v.y << ')'; }
void PrintTo(const FloatRect& r, std::ostream* out)
{
    *out << "(left " << r.left << ", top " << r.top << ", width " << r.width << ", height " << r.height << ')';
}
void PrintTo(const IntRect& r, std::ostream* out)
{
    *out << "(left " << r.left << ", top " << r.top << ", width " << r.width << ", height " << r.height << ')';
}
// The channels are single bytes, so they are cast to int to print as numbers rather than
// characters.
void PrintTo(const Color& c, std::ostream* out)
{
    *out << "rgba(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ')';
}
} // namespace sf

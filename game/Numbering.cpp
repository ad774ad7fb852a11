/*
 * Builds the file path of a numbered tool picture from its number.
 */
#include "Numbering.hpp"

#include "toString.hpp"

std::string toolPicturePath(int number)
{
    return "src/Images/Ferramentas/ferramenta" + toString(number) + ".png";
}
